#include "platform/SaveStore.h"

#include "platform/PlatformLog.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace platform {
namespace {

constexpr std::string_view tagMark = "?tag=";

// A free name beside the damaged file, so nothing already set aside is replaced.
std::filesystem::path asideName(const std::filesystem::path& path) {
    std::filesystem::path candidate = path.string() + ".damaged";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n)
        candidate = path.string() + ".damaged-" + std::to_string(n);
    return candidate;
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::optional<SaveStore::Address> SaveStore::parse(std::string_view entry) {
    auto mark = entry.find(tagMark);
    if (mark == std::string_view::npos) return std::nullopt;
    Address address{std::string(entry.substr(0, mark)), std::string(entry.substr(mark + tagMark.size()))};
    if (address.file.empty() || address.tag.empty()) return std::nullopt;
    return address;
}

SaveStore::FileState SaveStore::readFile(std::string_view file, Entries& entries) const {
    entries.clear();
    auto path = folder_.resolve(file);
    if (!path) return FileState::Unreadable;
    std::error_code ec;
    if (!std::filesystem::exists(*path, ec)) return ec ? FileState::Unreadable : FileState::Absent;
    auto text = folder_.read(file);
    if (!text) {
        logError("save file " + path->string() + " cannot be read");
        return FileState::Unreadable;
    }
    auto root = nlohmann::json::parse(*text, nullptr, false);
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
    entries.clear();
    auto aside = asideName(*path);
    std::filesystem::rename(*path, aside, ec);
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
        case FileState::SetAside:
            return true;
        case FileState::Unreadable:
            return false;
        case FileState::Read:
            break;
    }
    if (entries.erase(address->tag) == 0) return true;
    if (entries.empty()) return folder_.remove(address->file);
    return writeFile(address->file, entries);
}

bool SaveStore::removeFile(std::string_view file) { return folder_.remove(file); }

}  // namespace platform
