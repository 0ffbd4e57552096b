// animation_evnt's events of the creature's clips: the farm creature's watering and the farm
// gauges, the stage creature's eating, talk, bath, appearance and outing, and the egg of a new
// creature.
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameRate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/earth_info_conPort.h"
#include "ui/animation_evnt.h"
#include "ui/go_die_in_3ss.h"
#include "ui/text_type_public.h"

namespace {

// Null and objects without a SpriteRenderer count as not drawn, so the result of a find can be
// passed in unchecked. An enabled sprite under an inactive parent is not drawn either.
bool drawn(const engine::GameObject* g) {
    auto* sprite = g ? g->getComponent<engine::SpriteRenderer>() : nullptr;
    return sprite && sprite->enabled() && g->activeInHierarchy();
}

engine::ParticleSystem* particlesOf(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponentInChildren<engine::ParticleSystem>() : nullptr;
}

}  // namespace

animation_evnt::Neighbours animation_evnt::neighbours;

animation_evnt::animation_evnt() { engine::FrameRate::setTarget(kTargetFrameRate); }

void animation_evnt::reduce_nubu_str() {
    if (auto* gauges = HubContext::portOn<earth_info_conPort>("earth_info")) gauges->update_info();
}

void animation_evnt::water_particle_go() {
    // The simulate call has to precede play: it sets the system and its children back to time
    // zero, so an event that comes while water is still running shows the burst from its
    // beginning.
    if (engine::ParticleSystem* water = particlesOf("water_V1")) {
        water->simulate(0, true, true);
        water->play();
    }
}

void animation_evnt::play_eat_nubu_particle() {
    // An equality, not a plain "is drawn" test: a disabled component goes on when the stage
    // creature is not drawn, and an enabled one when it is. Enabled with no find_nubu_boss gives
    // true against false, so nothing plays.
    if (enabled() != drawn(engine::GameObject::find("find_nubu_boss"))) return;
    if (engine::ParticleSystem* hearts = particlesOf("find_nubu_particle")) hearts->play();
}

void animation_evnt::play_nubu_talk() {
    if (auto* talk = HubContext::portOn<text_type_public>("nubu_talk")) {
        talk->type_set();
        talk->speak_add_time();
    }
}

void animation_evnt::play_wash_sound() {
    const double now = engine::Time::time();
    // The bound itself still refuses: a wash at second 100 sets wash_time to 130, a call at
    // exactly 130 is silent and the next one after it plays.
    if (wash_time >= now) return;
    if (auto* wash = HubContext::portOn<engine::AudioSource>("audio_nubu_wash")) wash->play();
    // The wait starts even when no audio source was found. It is kept per instance, so two objects
    // with this component do not hold each other back.
    wash_time = static_cast<float>(now + kWashSeconds);
}

void animation_evnt::play_find_effect_jump() {
    if (!drawn(gameObject())) return;
    engine::GameObject* boss = engine::GameObject::find("find_nubu_boss");
    engine::Transform* bone = boss ? boss->transform()->find("bone_1") : nullptr;
    auto form = engine::Resources::load<engine::Prefab>("effect/find_nubu_effect");
    // Both are checked before anything is made, so a failure leaves neither a stray smoke object
    // nor a changed findNubuSmoke.
    if (!bone || !form) {
        engine::Log::error("play_find_effect_jump: no stage creature bone or no effect/find_nubu_effect");
        return;
    }
    engine::GameObject* smoke = engine::instantiate(*form, bone);
    if (!smoke) return;
    smoke->addComponent<go_die_in_3ss>();
    // A second appearance in the same stage leaves its smoke on the canvas, not on the creature.
    if (earth_sql::findNubuSmoke)
        if (engine::GameObject* canvas = engine::GameObject::find("main_canvas"))
            smoke->transform()->setParent(canvas->transform(), true);
    // The particle system is looked for on the first child of the prefab, not on its root; without
    // one the smoke object is still made and still counts as an appearance.
    engine::Transform* first = smoke->transform()->childCount() > 0 ? smoke->transform()->child(0) : nullptr;
    if (auto* puff = first ? first->gameObject()->getComponent<engine::ParticleSystem>() : nullptr) puff->play();
    // Set after the test above, so the first smoke stays on the bone and the next one is moved to
    // the canvas. Setting it earlier would move the first one too.
    earth_sql::findNubuSmoke = true;
}

// Just the renderer is switched off. The object stays active and can still be found by name, while
// drawn() reports false for it.
void animation_evnt::nubu_go_out() {
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
}

void animation_evnt::nubuBossBack() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* boss = parent ? parent->find("find_nubu_boss") : nullptr;
    if (auto* sprite = boss ? boss->gameObject()->getComponent<engine::SpriteRenderer>() : nullptr)
        sprite->setEnabled(true);
    engine::destroy(gameObject());
}

void animation_evnt::EggBreakEvent() {
    if (engine::GameObject* egg = engine::GameObject::find("QQNuru")) egg->setActive(false);
}
