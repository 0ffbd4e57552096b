/*
 * Finds the host's key in order of precedence: the setting, then the key file, then a newly
 * generated key that is written before it is used.
 */
#include "server/HostKeyFile.h"

#include <sys/stat.h>

#include "platform/FileFolder.h"

namespace server {

bool HostKeyFile::ownerOnly(const std::filesystem::path& file, std::string& error) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        error = file.string() + " cannot be read";
        return false;
    }
    // The mask covers the group's and others' bits: mode 0644 leaves 044 and is refused, 0600
    // leaves 0 and passes.
    if ((info.st_mode & 077) != 0) {
        error = file.string() + " holds a secret key but others may read it; make it owner-only (chmod 600)";
        return false;
    }
    return true;
}

std::optional<platform::HostKey> HostKeyFile::load(const std::string& secretHex, const std::filesystem::path& dataDir,
                                                   std::string& error) {
    // A malformed setting ends here with an error; it does not fall back to the file, which would
    // silently run the host under another key.
    if (!secretHex.empty()) {
        auto key = platform::HostKey::fromSecretHex(secretHex);
        if (!key) error = "setting game_server_secret_key is not a key (64 hex digits)";
        return key;
    }
    const platform::FileFolder folder(dataDir);
    const auto path = dataDir / kFileName;
    if (!folder.exists(kFileName)) {
        const platform::HostKey made = platform::HostKey::generate();
        // A key that cannot be saved is not used, since the next start would make a different one
        // and clients pinning this one would be turned away.
        if (!folder.write(kFileName, made.secretHex() + "\n")) {
            error = "the host key cannot be written to " + path.string();
            return std::nullopt;
        }
        return made;
    }
    if (!ownerOnly(path, error)) return std::nullopt;
    const auto text = folder.read(kFileName);
    // Trailing line breaks, such as the one written at creation, are stripped before parsing.
    std::string hex = text ? *text : std::string();
    while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
    auto key = platform::HostKey::fromSecretHex(hex);
    if (!key) error = path.string() + " holds no host key (64 hex digits)";
    return key;
}

}  // namespace server
