#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Plain file helpers bound to one folder (the persistent-data folder or the asset folder).
// A name is a bare file name; "/name" and the folder's own path followed by "/name" are taken
// as the same name, because the game builds paths as folder + "/" + name. A name that would
// leave the folder (a further separator, "..") is refused.
class FileFolder {
public:
    explicit FileFolder(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // The file's path inside the folder, or nullopt for a refused name.
    std::optional<std::filesystem::path> resolve(std::string_view name) const;

    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    // Replaces the file whole (atomically), creating the folder when needed.
    bool write(std::string_view name, std::string_view bytes) const;
    // Appends the text and a line feed.
    bool appendLine(std::string_view name, std::string_view line) const;
    bool remove(std::string_view name) const;

    // Creates the folder when it is missing, each missing level of its path owner-only.
    bool ensureExists() const;

private:
    std::filesystem::path root_;
};

}  // namespace platform
