/*
 * Builds a fresh list of six named entries, asking the draw system, its painter and the audio
 * backend for theirs and adding up the prefabs itself.
 */
#include "engine/CacheSizes.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Prefab.h"
#include "engine/draw/DrawSystem.h"

namespace engine {

std::vector<CacheSize> cacheSizes(Engine& engine) {
    std::vector<CacheSize> sizes;
    DrawSystem* draw = engine.findSystem<DrawSystem>();
    sizes.push_back(draw ? draw->context().pictures() : CacheSize{"pictures"});
    GlyphCache* glyphs = draw ? draw->context().glyphs() : nullptr;
    sizes.push_back(glyphs ? glyphs->size() : CacheSize{"glyphs"});
    std::vector<CacheSize> painter = draw ? draw->painter().cacheSizes() : std::vector<CacheSize>{};
    // Looking the painter's entries up by name keeps their places in the list fixed, whatever
    // order it reports them in; a name it does not report stays empty.
    for (const char* name : {"scaled", "atlas"}) {
        CacheSize size{name};
        for (const CacheSize& s : painter)
            if (s.name == name) size = s;
        sizes.push_back(size);
    }
    AudioSystem* audio = AudioSystem::find(engine);
    sizes.push_back(audio ? audio->backend().cacheSize() : CacheSize{"sounds"});
    CacheSize prefabs{"prefabs"};
    // Counts only prefabs already loaded.
    engine.resources().forEachLoaded<Prefab>([&](const Prefab& prefab) {
        ++prefabs.entries;
        prefabs.bytes += prefab.heldBytes();
    });
    sizes.push_back(prefabs);
    return sizes;
}

}  // namespace engine
