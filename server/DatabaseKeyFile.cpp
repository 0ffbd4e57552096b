/*
 * Supplies the text of the database key from the setting, from the key file, or from fresh random
 * bytes that it writes to that file. The sources are tried in that order, and each failure gives
 * nullopt with the reason in error.
 */
#include "server/DatabaseKeyFile.h"

#include <array>
#include <cstddef>

#include "platform/FileFolder.h"
#include "platform/SecureRandom.h"
#include "server/HostKeyFile.h"

namespace server {

std::optional<std::string> DatabaseKeyFile::load(const std::string& setting, const std::filesystem::path& dataDir,
                                                 std::string& error) {
    // Returned as it stands, with no trimming and without touching the data folder.
    if (!setting.empty()) return setting;
    const platform::FileFolder folder(dataDir);
    const auto path = dataDir / kFileName;
    if (!folder.exists(kFileName)) {
        std::array<std::byte, 32> random{};
        platform::SecureRandom::fill(random);
        static constexpr char kHex[] = "0123456789abcdef";
        std::string made;
        // Each byte gives two digits, high half first, so 0x3f becomes "3f" and the 32 bytes
        // become 64 characters.
        for (std::byte b : random) {
            const auto v = std::to_integer<unsigned>(b);
            made += kHex[v >> 4];
            made += kHex[v & 15];
        }
        // The key is returned only once it is on disk; otherwise the next start would make a
        // different one.
        if (!folder.write(kFileName, made + "\n")) {
            error = "the database key cannot be written to " + path.string();
            return std::nullopt;
        }
        return made;
    }
    // The permissions are checked before the content is read.
    if (!HostKeyFile::ownerOnly(path, error)) return std::nullopt;
    const auto text = folder.read(kFileName);
    // The line end written at creation is stripped, so later starts get the same key as the first.
    // A file that cannot be read ends up as an empty key and is refused below.
    std::string key = text ? *text : std::string();
    while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
    if (key.empty()) {
        error = path.string() + " holds no key";
        return std::nullopt;
    }
    return key;
}

}  // namespace server
