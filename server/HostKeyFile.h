#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/messaging/HostKey.h"

namespace server {

// Where the messaging host's long-term key comes from: the setting game_server_secret_key when
// it is set, else the file "messaging-host.key" of the server's data folder, made owner-only
// at the first start and refused once others may read it.
class HostKeyFile {
public:
    static constexpr const char* kFileName = "messaging-host.key";

    // nullopt with the reason when the setting is malformed or the file cannot be made or read.
    static std::optional<platform::HostKey> load(const std::string& secretHex, const std::filesystem::path& dataDir,
                                                 std::string& error);
    // False with the reason when a file holding a secret may be read by others than its owner.
    static bool ownerOnly(const std::filesystem::path& file, std::string& error);
};

}  // namespace server
