#pragma once

#include "platform/FileFolder.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The key-value save store for small local files. An entry is addressed "file?tag=tag": the
// file lives in the persistent-data folder and holds any number of tagged texts. Saving an
// entry replaces its text whole and rewrites the file atomically. A file that cannot be read
// as a store file is renamed aside (never overwritten) and reads as holding no entry.
class SaveStore {
public:
    explicit SaveStore(std::filesystem::path folder);

    const FileFolder& folder() const { return folder_; }

    bool fileExists(std::string_view file) const;
    bool exists(std::string_view entry) const;
    std::optional<std::string> load(std::string_view entry) const;
    bool save(std::string_view entry, std::string_view text);
    // Removes one entry; the file goes when its last entry goes.
    bool remove(std::string_view entry);
    bool removeFile(std::string_view file);

    // Removes the temporary files that saves killed before their rename left in the folder: only
    // names of the atomic writer's form, and only files older than this process, so that no
    // save of this run is touched. Called once at start-up; gives how many were removed.
    std::size_t removeStaleTemporaries() const;

    struct Address {
        std::string file;
        std::string tag;
    };
    // Splits "file?tag=tag"; nullopt when the entry has no tag.
    static std::optional<Address> parse(std::string_view entry);

private:
    using Entries = std::map<std::string, std::string, std::less<>>;
    enum class FileState { Absent, Read, SetAside, Unreadable };
    FileState readFile(std::string_view file, Entries& entries) const;
    bool writeFile(std::string_view file, const Entries& entries);

    FileFolder folder_;
};

}  // namespace platform
