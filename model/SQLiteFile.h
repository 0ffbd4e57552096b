#pragma once

#include "engine/core/Routine.h"
#include "platform/DeviceFacts.h"
#include "platform/WebClient.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Where the local database lives on the device, where the app package carries its ready
// copy, and the routine that reads that copy's bytes.
class SQLiteFile {
public:
    static constexpr const char* kFileName = "qelvarndata6.db";
    using BytesCallback = std::function<void(const std::vector<std::uint8_t>& bytes)>;

    // The persistent-data folder, "/" and the file name.
    static std::string getSQLitePath(const std::string& persistentDataPath);
    // The packaged copy's address: the asset folder, "/" and the file name, as a "file://"
    // address on an iPhone, where the web request needs one to read the package.
    static std::string getSQLitePackagedPath(const std::string& assetPath, platform::PlatformKind kind);

    // Reads the packaged copy at `address` and calls back exactly once, in a later frame, with
    // its bytes, or with an empty array when they could not be read. Start it on a component;
    // a routine stopped or destroyed while it waits releases the request and never calls back.
    static engine::Routine getSQLitePackaged(platform::WebClient client, std::string address, BytesCallback callback);
};
