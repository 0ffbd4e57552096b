/*
 * Keeps one Ref per registered particle system; update drops the Refs that have gone empty, then
 * advances the active systems with both of the frame's time deltas.
 */
#include "engine/particles/ParticleSystems.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"

namespace engine {

void ParticleSystems::add(ParticleSystem& p) {
    if (std::find(systems_.begin(), systems_.end(), Ref<ParticleSystem>(&p)) == systems_.end())
        systems_.emplace_back(&p);
}

void ParticleSystems::remove(ParticleSystem& p) { std::erase(systems_, Ref<ParticleSystem>(&p)); }

void ParticleSystems::update() {
    std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });
    const FrameTime& t = engine().time();
    // A copy is walked, so a system that adds or removes entries while it advances cannot
    // invalidate the loop.
    for (const Ref<ParticleSystem>& r : std::vector<Ref<ParticleSystem>>(systems_))
        if (ParticleSystem* p = r.get(); p && p->isActiveAndEnabled())
            p->advance(static_cast<float>(t.deltaTime), static_cast<float>(t.unscaledDeltaTime));
}

}  // namespace engine
