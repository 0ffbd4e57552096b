#pragma once

#include "platform/WebGet.h"
#include "platform/WebRequest.h"
#include "platform/WebResponse.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Settings;
class DeviceFolders;

// The game's web calls. HTTPS always checks the certificate and the host name; plain HTTP is
// accepted only for loopback hosts. A local path or a "file://" address reads a file of the
// asset folder, the way the game reads its packaged files. Every call is bounded by the
// time-out.
class WebClient {
public:
    WebClient(std::chrono::milliseconds timeout, std::filesystem::path assetFolder);
    static WebClient fromSettings(const Settings& settings, const DeviceFolders& folders);

    std::chrono::milliseconds timeout() const { return timeout_; }

    // Blocking POST of a JSON text ("application/json", UTF-8).
    WebResponse postJson(const std::string& address, std::string_view json) const;
    // Blocking GET of text or bytes.
    WebResponse get(const std::string& address) const;
    // A GET that runs while the caller goes on; poll it once per frame.
    WebRequest startGet(const std::string& address) const;
    // A GET that a routine awaits; the current engine advances it every frame.
    WebGetPtr getAsync(const std::string& address) const;

    // Host + relative path of a picture. nullopt when the path carries a scheme, "//", "@",
    // "..", a backslash or a control character.
    static std::optional<std::string> pictureAddress(std::string_view host, std::string_view path);

private:
    std::chrono::milliseconds timeout_;
    std::filesystem::path assetFolder_;
};

}  // namespace platform
