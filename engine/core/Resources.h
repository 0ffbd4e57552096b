#pragma once
// Resources: files under assets/resources/ addressed by the game's resource paths
// ("ui/loading_v3", "HeadImg/A0"), loaded once and cached per type.
//
//   auto prefab = engine::Resources::load<engine::Prefab>("ui/loading_v3");
//   if (!prefab) ...   // missing (or unreadable: the error is logged)
//
// A resource type T plugs in by providing
//   static std::shared_ptr<T> loadResource(const Resources&, std::string_view path);
// (Prefab and TextAsset here; pictures and sound clips in their own files). Paths with ".."
// or a leading "/" never leave the folder: they read as missing.
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Resources {
public:
    explicit Resources(std::filesystem::path assetsRoot) : assetsRoot_(std::move(assetsRoot)) {}

    const std::filesystem::path& assetsRoot() const { return assetsRoot_; }
    std::filesystem::path resourcesRoot() const { return assetsRoot_ / "resources"; }

    // The file of a resource path with the first extension that exists ("" when none does).
    std::filesystem::path findFile(std::string_view path, std::initializer_list<std::string_view> extensions) const;
    // Resource paths of the files directly in a folder with one of the extensions, sorted
    // by file name, so "load all of a folder" has a stable order.
    std::vector<std::string> listFolder(std::string_view folder,
                                        std::initializer_list<std::string_view> extensions) const;

    template <class T> std::shared_ptr<const T> get(std::string_view path) {
        auto& cache = caches_[std::type_index(typeid(T))];
        auto it = cache.find(path);
        if (it != cache.end()) return std::static_pointer_cast<const T>(it->second);
        std::shared_ptr<const T> loaded = T::loadResource(*this, path);
        cache.emplace(std::string(path), loaded);
        return loaded;
    }
    void clearCache() { caches_.clear(); }

    // The current engine's resources.
    template <class T> static std::shared_ptr<const T> load(std::string_view path) {
        Resources* r = current();
        return r ? r->get<T>(path) : nullptr;
    }
    static Resources* current();

    // True for a relative path without "..", "." or empty segments.
    static bool safePath(std::string_view path);

private:
    std::filesystem::path assetsRoot_;
    std::unordered_map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> caches_;
};

// A text file under assets/resources/ (".txt", ".json" or ".bytes").
struct TextAsset {
    std::string text;
    static std::shared_ptr<TextAsset> loadResource(const Resources& resources, std::string_view path);
};

}  // namespace engine
