/*
 * Replaces a file in two stages. prepare fills and flushes a temporary file beside the target, and
 * commit renames it into place. A non-empty temporary_ means the object still owns a file on disk,
 * and the destructor, the move constructor and commit all rely on that.
 */
#include "platform/AtomicFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

void report(std::string* error, const std::string& what, const std::filesystem::path& path) {
    if (error) *error = what + " " + path.string() + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    // write may take fewer bytes than offered, so the loop drops what was accepted and goes on; an
    // interrupted call is simply repeated.
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target, std::filesystem::path temporary)
    : target_(std::move(target)), temporary_(std::move(temporary)) {}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)) {
    // A moved-from path has no guaranteed value; without this clear the old object could delete
    // the file the new one owns.
    other.temporary_.clear();
}

AtomicFile::~AtomicFile() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool AtomicFile::isTemporaryName(std::string_view fileName) {
    constexpr std::string_view mark = ".tmp-";
    constexpr std::size_t suffix = 6;  // the characters mkostemp fills in
    // Something must precede the mark: with 5 + 6 characters the shortest match has 12. For
    // "save.json.tmp-a1B2c3", 20 characters long, the mark is expected at 20 - 6 - 5 = 9.
    if (fileName.size() <= mark.size() + suffix) return false;
    const std::size_t at = fileName.size() - suffix - mark.size();
    if (fileName.substr(at, mark.size()) != mark) return false;
    for (char c : fileName.substr(at + mark.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::optional<AtomicFile> AtomicFile::prepare(const std::filesystem::path& target, std::string_view bytes,
                                              std::string* error) {
    std::string pattern = target.string() + ".tmp-XXXXXX";
    // mkstemp creates the file with mode 0600.
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        report(error, "cannot create a temporary file for", target);
        return std::nullopt;
    }
    // mkostemp has put the real name into pattern. Taking ownership before writing lets each
    // failed return below remove the file.
    AtomicFile file(target, pattern);
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) report(error, "cannot write", file.temporary_);
    // The descriptor is closed even after a failed write, but a close error is reported only if
    // nothing failed earlier, so the first cause is kept.
    if (::close(fd) != 0 && ok) {
        report(error, "cannot write", file.temporary_);
        ok = false;
    }
    if (!ok) return std::nullopt;
    return file;
}

bool AtomicFile::commit(std::string* error) {
    // Already committed or moved from: returns false and leaves error untouched.
    if (temporary_.empty()) return false;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        report(error, "cannot replace", target_);
        return false;
    }
    // The folder is not flushed: after a power loss the file holds either the old or the new
    // text, both whole, which is all the store promises.
    temporary_.clear();
    return true;
}

bool AtomicFile::write(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
    auto file = prepare(target, bytes, error);
    return file && file->commit(error);
}

}  // namespace platform
