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
    // `picturesRoot`: the rendered pictures (PNG files by resource path, made at build time from
    // the sprite mapping); a picture under resources/ comes first. `soundsRoot` likewise: the
    // rendered sounds (WAV files by clip path, made from the sound mapping).
    explicit Resources(std::filesystem::path assetsRoot, std::filesystem::path picturesRoot = {},
                       std::filesystem::path soundsRoot = {})
        : assetsRoot_(std::move(assetsRoot)),
          picturesRoot_(std::move(picturesRoot)),
          soundsRoot_(std::move(soundsRoot)) {}

    const std::filesystem::path& assetsRoot() const { return assetsRoot_; }
    std::filesystem::path resourcesRoot() const { return assetsRoot_ / "resources"; }
    const std::filesystem::path& picturesRoot() const { return picturesRoot_; }
    const std::filesystem::path& soundsRoot() const { return soundsRoot_; }

    // The file of a resource path with the first extension that exists ("" when none does).
    std::filesystem::path findFile(std::string_view path, std::initializer_list<std::string_view> extensions) const;
    // The PNG of a sprite path: under resources/, else among the rendered pictures ("" when neither).
    std::filesystem::path findPicture(std::string_view path) const;
    // The ".wav" or ".ogg" of a clip path: under resources/, else among the rendered sounds.
    std::filesystem::path findSound(std::string_view path) const;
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
    // Drops the loaded resources that nothing holds any more; how many went.
    std::size_t unloadUnused();
    // How many resources of a kind are loaded.
    template <class T> std::size_t loadedCount() const {
        auto it = caches_.find(std::type_index(typeid(T)));
        return it == caches_.end() ? 0 : it->second.size();
    }
    // Calls `visit` with each loaded resource of a kind (paths that read as missing left out).
    template <class T, class F> void forEachLoaded(F&& visit) const {
        auto it = caches_.find(std::type_index(typeid(T)));
        if (it == caches_.end()) return;
        for (const auto& [path, resource] : it->second)
            if (resource) visit(*static_cast<const T*>(resource.get()));
    }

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
    std::filesystem::path picturesRoot_;
    std::filesystem::path soundsRoot_;
    std::unordered_map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> caches_;
};

// A text file under assets/resources/ (".txt", ".json" or ".bytes").
struct TextAsset {
    std::string text;
    static std::shared_ptr<TextAsset> loadResource(const Resources& resources, std::string_view path);
};

}  // namespace engine
