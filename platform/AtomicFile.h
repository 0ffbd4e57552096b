#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Replaces a file whole without ever leaving it half written: the new bytes go to a temporary
// file in the same folder, are flushed to disk, and only then renamed over the target. A crash
// before the rename leaves the previous file as it was. Files are created readable by the
// owner only.
class AtomicFile {
public:
    // Writes the bytes to a temporary file beside the target; nothing is replaced yet.
    static std::optional<AtomicFile> prepare(const std::filesystem::path& target, std::string_view bytes,
                                             std::string* error = nullptr);
    // prepare + commit.
    static bool write(const std::filesystem::path& target, std::string_view bytes, std::string* error = nullptr);

    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&&) = delete;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // An uncommitted temporary file is removed.
    ~AtomicFile();

    // Renames the temporary file over the target.
    bool commit(std::string* error = nullptr);

    const std::filesystem::path& temporaryPath() const { return temporary_; }

    // Whether a file name has the form of this writer's temporary files ("<name>.tmp-XXXXXX").
    static bool isTemporaryName(std::string_view fileName);

private:
    AtomicFile(std::filesystem::path target, std::filesystem::path temporary);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
};

}  // namespace platform
