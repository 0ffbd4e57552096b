/*
 * Turns resource paths into files on disk and trims the cache that Resources::get fills. A lookup
 * refuses an unsafe path, then probes the resources folder; pictures and sounds fall back to a
 * second root, which may be unset. TextAsset shows the loader side: get calls loadResource, which
 * calls findFile, and a null result is cached like a loaded one until unloadUnused or clearCache
 * removes it.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"

namespace engine {

bool Resources::safePath(std::string_view path) {
    // A leading '/' would make the later join with the root discard that root. Backslashes are
    // refused because the walk below splits at '/' alone.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = path.find('/', start);
        std::string_view seg =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Doubled and trailing slashes fail here too: for "ui/" the second segment starts at 3,
        // the end of the string, and is empty.
        if (seg.empty() || seg == "." || seg == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::size_t Resources::unloadUnused() {
    std::size_t dropped = 0;
    // A resource may hold others (a controller its clips): repeat until nothing more goes.
    for (bool again = true; again;) {
        again = false;
        for (auto& [type, cache] : caches_)
            for (auto it = cache.begin(); it != cache.end();) {
                // A count of 1 is the cache's own reference. If a clip is visited before the
                // controller holding it, its count is still 2 and it goes in the next pass.
                if (it->second.use_count() <= 1) {
                    // A missing resource (kept as nothing) goes too, without counting.
                    if (it->second) {
                        ++dropped;
                        again = true;
                    }
                    it = cache.erase(it);
                } else {
                    ++it;
                }
            }
    }
    return dropped;
}

std::filesystem::path Resources::findFile(std::string_view path,
                                          std::initializer_list<std::string_view> extensions) const {
    if (!safePath(path)) return {};
    std::filesystem::path base = resourcesRoot() / std::filesystem::path(std::string(path));
    for (std::string_view ext : extensions) {
        std::filesystem::path candidate = base;
        // Appends instead of replacing an extension, so a dot in the name survives: "a.b" becomes
        // "a.b.png".
        candidate += std::string(ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::filesystem::path Resources::findPicture(std::string_view path) const {
    std::filesystem::path own = findFile(path, {".png"});
    // An empty result may mean refused or just absent, so the path is checked again before it is
    // joined to the other root.
    if (!own.empty() || picturesRoot_.empty() || !safePath(path)) return own;
    std::filesystem::path rendered = picturesRoot_ / std::filesystem::path(std::string(path) + ".png");
    std::error_code ec;
    return std::filesystem::is_regular_file(rendered, ec) ? rendered : std::filesystem::path();
}

std::filesystem::path Resources::findSound(std::string_view path) const {
    std::filesystem::path own = findFile(path, {".wav", ".ogg"});
    if (!own.empty() || soundsRoot_.empty() || !safePath(path)) return own;
    std::filesystem::path rendered = soundsRoot_ / std::filesystem::path(std::string(path) + ".wav");
    std::error_code ec;
    return std::filesystem::is_regular_file(rendered, ec) ? rendered : std::filesystem::path();
}

std::vector<std::string> Resources::listFolder(std::string_view folder,
                                               std::initializer_list<std::string_view> extensions) const {
    std::vector<std::string> out;
    // An empty folder name lists the root itself, although safePath refuses it.
    if (!folder.empty() && !safePath(folder)) return out;
    // The rendered pictures count as files of the folder too, as findPicture finds them.
    for (const std::filesystem::path& root : {resourcesRoot(), picturesRoot_}) {
        if (root.empty()) continue;
        std::error_code ec;
        std::filesystem::path dir = root / std::filesystem::path(std::string(folder));
        // With ec, a folder missing under one root yields no entries instead of throwing.
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file()) continue;
            std::string ext = entry.path().extension().string();
            if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
            std::string stem = entry.path().stem().string();
            out.push_back(folder.empty() ? stem : std::string(folder) + "/" + stem);
        }
    }
    std::sort(out.begin(), out.end());
    // The same path can come from both roots, or from two extensions of one stem; unique drops
    // only neighbours, hence the sort first.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

Resources* Resources::current() {
    Engine* e = Engine::current();
    return e ? &e->resources() : nullptr;
}

std::shared_ptr<TextAsset> TextAsset::loadResource(const Resources& resources, std::string_view path) {
    std::filesystem::path file = resources.findFile(path, {".txt", ".json", ".bytes"});
    if (file.empty()) return nullptr;
    // Binary mode keeps line endings and ".bytes" content unchanged.
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    auto asset = std::make_shared<TextAsset>();
    asset->text = text.str();
    return asset;
}

}  // namespace engine
