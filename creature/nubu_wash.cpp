/*
 * Runs a 15 second timer on engine time, then undoes the wash by way of the panel root it hangs
 * under.
 */
#include "creature/nubu_wash.h"

#include "creature/NuruStage_manager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace {
float now() { return static_cast<float>(engine::Time::time()); }
}  // namespace

void nubu_wash::start() { DisPearTime = now() + 15; }

void nubu_wash::update() {
    if (now() > DisPearTime) GoDispearWash();
}

// Each lookup is guarded by itself, so a missing part skips only its own step and the wash is
// still removed. It is public, so the wash can also be ended before its time.
void nubu_wash::GoDispearWash() {
    if (engine::Transform* root = transform()->parent()) {
        if (engine::Transform* manager = root->find("find_nubu_manager"))
            if (auto* stage = manager->gameObject()->getComponent<NuruStage_manager>())
                if (engine::GameObject* creature = stage->NuruObj.get()) creature->setActive(true);
        if (engine::Transform* parti = root->find("heart_club/heart_parti"))
            if (auto* particles = parti->gameObject()->getComponent<engine::ParticleSystem>()) particles->stop();
    }
    if (engine::GameObject* sound = engine::GameObject::find("audio_nubu_wash"))
        if (auto* source = sound->getComponent<engine::AudioSource>()) source->stop();
    // Comes last, since the lookups above start from this object's transform.
    engine::destroy(gameObject());
}
