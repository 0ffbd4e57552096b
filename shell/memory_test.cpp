#include "shell/memory_test.h"

#if NURUFARM_DEVELOPER
#include <cstdio>
#include <string>
#include <utility>

#include "engine/CacheSizes.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/DevelopmentKeys.h"
#include "engine/ui/Text.h"
#include "platform/ProcessMemory.h"

namespace {

void toggle(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* g = object.get()) g->setActive(!g->activeSelf());
}

std::string mebibytes(std::uint64_t bytes) {
    char line[32];
    std::snprintf(line, sizeof line, "%.2f MiB", platform::ProcessMemory::mebibytes(bytes));
    return line;
}

}  // namespace

void memory_test::start() {
    if (engine::GameObject* g = engine::GameObject::find("memory_use")) text_ = g->getComponent<engine::Text>();
}

void memory_test::update() {
    if (engine::DevelopmentKeys::down(engine::KeyCode::A)) tttt();
    if (engine::DevelopmentKeys::down(engine::KeyCode::Z)) zzzz();
    pressure_ = std::vector<std::int32_t>(999);
    engine::Text* text = text_.get();
    if (!text) return;
    const auto figures = platform::ProcessMemory::current();
    std::string shown = figures ? mebibytes(figures->residentBytes) + "\n" + mebibytes(figures->dataBytes) + "\n" +
                                      mebibytes(figures->virtualBytes)
                                : std::string("-\n-\n-");
    // The caches are counted only here, while the view is open.
    if (engine::Engine* e = engine::Engine::current())
        for (const engine::CacheSize& cache : engine::cacheSizes(*e))
            shown += "\n" + cache.name + " " + std::to_string(cache.entries) + ", " + mebibytes(cache.bytes);
    text->text = std::move(shown);
}

void memory_test::tttt() { toggle(ttt); }

void memory_test::zzzz() { toggle(zzz); }

void memory_test::bind(engine::TypeBuilder<memory_test>& type) {
    type.field("ttt", &memory_test::ttt)
        .field("zzz", &memory_test::zzz)
        .method("tttt", &memory_test::tttt)
        .method("zzzz", &memory_test::zzzz);
}

#endif
