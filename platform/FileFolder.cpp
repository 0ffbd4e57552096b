/*
 * Gives access to the files directly inside one root folder. Each operation first passes its name
 * through resolve, which yields a path or refuses; the writing ones then create the root if
 * needed. Failures are returned as false or an empty optional, and most are also logged.
 */
#include "platform/FileFolder.h"

#include "platform/AtomicFile.h"
#include "platform/PlatformLog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

FileFolder::FileFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> FileFolder::resolve(std::string_view name) const {
    std::string rootText = root_.string();
    while (rootText.size() > 1 && rootText.back() == '/') rootText.pop_back();
    // Accepts full paths made as folder + "/" + name. With root "/data", "/data/save.json" is cut
    // to "/save.json" and then to "save.json". The slash test keeps "/database/x" from matching;
    // it is refused below for its inner slash.
    if (!rootText.empty() && name.size() > rootText.size() && name.substr(0, rootText.size()) == rootText &&
        name[rootText.size()] == '/')
        name.remove_prefix(rootText.size());
    if (!name.empty() && name.front() == '/') name.remove_prefix(1);
    // Subfolders are not allowed, and ".." is refused anywhere, even in "a..b". The explicit
    // length 3 makes the NUL character part of the searched set.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        logError("refused file name \"" + std::string(name) + "\" for " + rootText);
        return std::nullopt;
    }
    return root_ / std::filesystem::path(std::string(name));
}

bool FileFolder::ensureExists() const {
    std::error_code ec;
    if (std::filesystem::is_directory(root_, ec)) return true;
    // Each missing level is made owner-only as it is created: the data folder holds the
    // player's token, saves and database, and the server's accounts below it.
    std::vector<std::filesystem::path> missing;
    // Climbs from the root to the nearest existing ancestor, collecting deepest first; the loop
    // below therefore runs in reverse so that each parent exists before its child.
    for (std::filesystem::path p = root_; !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
        // EEXIST is tolerated because another process may have made the folder meanwhile. It could
        // also be a plain file, which the check after the loop catches.
        if (::mkdir(level->c_str(), 0700) != 0 && errno != EEXIST) {
            logError("cannot create folder " + level->string() + ": " + std::strerror(errno));
            return false;
        }
    }
    if (!std::filesystem::is_directory(root_, ec)) {
        logError("cannot create folder " + root_.string() + ": not a folder");
        return false;
    }
    return true;
}

bool FileFolder::exists(std::string_view name) const {
    auto path = resolve(name);
    std::error_code ec;
    return path && std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::string> FileFolder::read(std::string_view name) const {
    auto path = resolve(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file yields an empty string, not a failure: copying no characters marks only buffer
    // as failed, so the test looks at in.
    if (in.bad()) {
        logError("cannot read " + path->string());
        return std::nullopt;
    }
    return buffer.str();
}

bool FileFolder::write(std::string_view name, std::string_view bytes) const {
    auto path = resolve(name);
    // The root must exist first, since the temporary file is created in it.
    if (!path || !ensureExists()) return false;
    std::string error;
    if (!AtomicFile::write(*path, bytes, &error)) {
        logError(error);
        return false;
    }
    return true;
}

bool FileFolder::appendLine(std::string_view name, std::string_view line) const {
    auto path = resolve(name);
    if (!path || !ensureExists()) return false;
    // O_APPEND puts each write at the current end of the file, and mode 0600 applies only when the
    // file is created.
    int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        logError("cannot open " + path->string() + ": " + std::strerror(errno));
        return false;
    }
    std::string text(line);
    text += '\n';
    std::string_view rest = text;
    bool ok = true;
    while (!rest.empty()) {
        ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            break;
        }
        rest.remove_prefix(static_cast<size_t>(n));
    }
    if (::close(fd) != 0) ok = false;
    if (!ok) logError("cannot append to " + path->string() + ": " + std::strerror(errno));
    return ok;
}

bool FileFolder::remove(std::string_view name) const {
    auto path = resolve(name);
    if (!path) return false;
    std::error_code ec;
    // Removing a file that does not exist sets no error, so that case returns true.
    std::filesystem::remove(*path, ec);
    if (ec) {
        logError("cannot delete " + path->string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace platform
