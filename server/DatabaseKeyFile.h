#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

// The key of the server's database: the setting server_database_key when it is set, else the
// file "database.key" of the server's data folder, made owner-only at the first start (256 bits
// from the secure random source) and refused once others may read it.
class DatabaseKeyFile {
public:
    static constexpr const char* kFileName = "database.key";

    // nullopt with the reason when the file cannot be made or read.
    static std::optional<std::string> load(const std::string& setting, const std::filesystem::path& dataDir,
                                           std::string& error);
};

}  // namespace server
