/*
 * Runs one endless routine from start on, which waits, draws a template, copies it and schedules
 * the copy's removal.
 */
#include "minigames/RunRun_InsElf.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"

namespace RunRun {

void InsElf::start() { startRoutine(release()); }

engine::Routine InsElf::release() {
    for (;;) {
        // Waiting comes first, so the two continue paths below cannot spin without suspending.
        co_await engine::waitSeconds(kEvery);
        if (InsObj.empty()) continue;
        engine::GameObject* templ =
            InsObj[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(InsObj.size())))].get();
        if (!templ) continue;
        if (engine::GameObject* made = engine::instantiate(*templ)) {
            made->setActive(true);
            // Copies made at 3, 6, 9 and 12 s overlap until 13 s, so about four live at once.
            engine::destroy(made, kLife);
        }
    }
}

void InsElf::bind(engine::TypeBuilder<InsElf>& type) { type.field("InsObj", &InsElf::InsObj); }

}  // namespace RunRun
