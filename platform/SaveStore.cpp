/*
 * Stores tagged texts in JSON files, each one object that maps tags to strings. Nothing is cached:
 * loading, saving or removing an entry reads the file through readFile(), whose FileState decides
 * what may follow, and changes go back whole through writeFile(). Reading can itself change the
 * disk, since a damaged file is renamed even during load() or exists(). The start-up clean-up
 * stands apart and compares file times with the start of this process.
 */
#include "platform/SaveStore.h"

#include "platform/AtomicFile.h"
#include "platform/JsonText.h"
#include "platform/PlatformLog.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <time.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view tagMark = "?tag=";

// A free name beside the damaged file, so nothing already set aside is replaced.
std::filesystem::path asideName(const std::filesystem::path& path) {
    std::filesystem::path candidate = path.string() + ".damaged";
    std::error_code ec;
    // The first try is "x.damaged", then "x.damaged-2", "x.damaged-3" and so on.
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n)
        candidate = path.string() + ".damaged-" + std::to_string(n);
    return candidate;
}

// When this process started, from the kernel's record of it (in clock ticks since boot); none
// when it cannot be read, and then nothing counts as older.
std::optional<std::filesystem::file_time_type> processStart() {
    std::ifstream in("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), {});
    // The command name, in parentheses, may hold blanks: the fields are counted after it.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string skipped;
    // The first field after the parenthesis is number 3, so skipping 3 to 21 leaves the stream at
    // field 22, the start time.
    for (int field = 3; field < 22; ++field)
        if (!(fields >> skipped)) return std::nullopt;
    unsigned long long ticks = 0;
    timespec sinceBoot{};
    const long perSecond = ::sysconf(_SC_CLK_TCK);
    if (!(fields >> ticks) || perSecond <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0) return std::nullopt;
    // Both times count from boot, suspended time included. Up for 1000 s and started at tick 95000
    // with 100 ticks a second, the process is 1000 - 950 = 50 s old.
    const std::chrono::duration<double> age =
        std::chrono::duration<double>(sinceBoot.tv_sec + sinceBoot.tv_nsec * 1e-9) -
        std::chrono::duration<double>(static_cast<double>(ticks) / perSecond);
    // Taken from the file clock's own now, so that the result compares directly with
    // last_write_time().
    return std::filesystem::file_time_type::clock::now() -
           std::chrono::duration_cast<std::filesystem::file_time_type::duration>(age);
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::optional<SaveStore::Address> SaveStore::parse(std::string_view entry) {
    // The first mark splits the entry: "a?tag=b?tag=c" is file "a" with tag "b?tag=c".
    auto mark = entry.find(tagMark);
    if (mark == std::string_view::npos) return std::nullopt;
    Address address{std::string(entry.substr(0, mark)), std::string(entry.substr(mark + tagMark.size()))};
    if (address.file.empty() || address.tag.empty()) return std::nullopt;
    return address;
}

// Fills entries only when the result is Read; otherwise they are left empty. Absent and SetAside
// mean the name is free for a new file. Unreadable means the name is refused or the content is
// unknown, so a caller must not write there.
SaveStore::FileState SaveStore::readFile(std::string_view file, Entries& entries) const {
    entries.clear();
    auto path = folder_.resolve(file);
    if (!path) return FileState::Unreadable;
    std::error_code ec;
    // A failed check is not taken for a missing file, because save() would then start a new file
    // over the old one.
    if (!std::filesystem::exists(*path, ec)) return ec ? FileState::Unreadable : FileState::Absent;
    auto text = folder_.read(file);
    if (!text) {
        logError("save file " + path->string() + " cannot be read");
        return FileState::Unreadable;
    }
    auto root = JsonText::parse(*text);
    bool good = !root.is_discarded() && root.is_object();
    if (good) {
        for (const auto& [tag, value] : root.items()) {
            if (!value.is_string()) {
                good = false;
                break;
            }
            entries.emplace(tag, value.get<std::string>());
        }
    }
    if (good) return FileState::Read;
    // In {"a":"x","b":5} the first entry is already stored when the number is met; clearing keeps
    // a damaged file from yielding a part of itself.
    entries.clear();
    auto aside = asideName(*path);
    std::filesystem::rename(*path, aside, ec);
    // The damaged file still stands under its name here, and Unreadable keeps save() from
    // replacing it.
    if (ec) {
        logError("save file " + path->string() + " is damaged and cannot be set aside: " + ec.message());
        return FileState::Unreadable;
    }
    logError("save file " + path->string() + " is damaged; kept as " + aside.string() + ", read as empty");
    return FileState::SetAside;
}

bool SaveStore::writeFile(std::string_view file, const Entries& entries) {
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [tag, text] : entries) root[tag] = text;
    std::string bytes;
    try {
        // dump() throws on invalid UTF-8. The whole text is built before the folder is touched, so
        // a failure leaves the old file as it was.
        bytes = root.dump(1, '\t');
    } catch (const nlohmann::json::exception&) {
        logError("save file " + std::string(file) + ": a text is not valid UTF-8, nothing written");
        return false;
    }
    return folder_.write(file, bytes);
}

bool SaveStore::fileExists(std::string_view file) const { return folder_.exists(file); }

bool SaveStore::exists(std::string_view entry) const { return load(entry).has_value(); }

std::optional<std::string> SaveStore::load(std::string_view entry) const {
    auto address = parse(entry);
    if (!address) return std::nullopt;
    Entries entries;
    if (readFile(address->file, entries) != FileState::Read) return std::nullopt;
    auto it = entries.find(address->tag);
    if (it == entries.end()) return std::nullopt;
    return it->second;
}

bool SaveStore::save(std::string_view entry, std::string_view text) {
    auto address = parse(entry);
    if (!address) {
        logError("save entry \"" + std::string(entry) + "\" has no tag");
        return false;
    }
    Entries entries;
    // Absent and SetAside go on with no entries, so the new file holds just this one. The other
    // tags of a readable file are carried over by the rewrite.
    if (readFile(address->file, entries) == FileState::Unreadable) return false;
    entries[address->tag] = std::string(text);
    return writeFile(address->file, entries);
}

bool SaveStore::remove(std::string_view entry) {
    auto address = parse(entry);
    if (!address) return false;
    Entries entries;
    switch (readFile(address->file, entries)) {
        case FileState::Absent:
        // The damaged file has left this name, so the entry is already gone from the store.
        case FileState::SetAside:
            return true;
        case FileState::Unreadable:
            return false;
        case FileState::Read:
            break;
    }
    // A tag that is not there counts as removed, and the file is not rewritten.
    if (entries.erase(address->tag) == 0) return true;
    if (entries.empty()) return folder_.remove(address->file);
    return writeFile(address->file, entries);
}

bool SaveStore::removeFile(std::string_view file) { return folder_.remove(file); }

std::size_t SaveStore::removeStaleTemporaries() const {
    const auto started = processStart();
    if (!started) return 0;
    std::size_t removed = 0;
    std::error_code ec;
    // Every folder below too: the embedded server writes its key files into one of its own.
    for (const auto& item : std::filesystem::recursive_directory_iterator(
             folder_.root(), std::filesystem::directory_options::skip_permission_denied, ec)) {
        // Separate from the walk's own error code, so trouble with one file only skips that file.
        std::error_code itemError;
        if (!item.is_regular_file(itemError) || !AtomicFile::isTemporaryName(item.path().filename().string())) continue;
        const auto written = item.last_write_time(itemError);
        // A file as new as the process may belong to a save still under way, so equal times keep
        // it too.
        if (itemError || written >= *started) continue;
        // remove() gives false without an error when the file has already gone, which is neither
        // counted nor logged.
        if (std::filesystem::remove(item.path(), itemError)) {
            ++removed;
        } else if (itemError) {
            logError("cannot remove the stale temporary file " + item.path().string() + ": " + itemError.message());
        }
    }
    if (removed > 0) logDebug("removed " + std::to_string(removed) + " temporary files of interrupted saves");
    return removed;
}

}  // namespace platform
