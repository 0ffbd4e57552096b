/*
 * Runs the thrown capsule on two deadlines kept in absolute engine time: after the first it brakes
 * and may burst, after the second it hands out the prize. burst() replaces the second deadline
 * with a nearer one, so a capsule that does not burst, for example for want of a body, still pays
 * out at the original time. The flags zzz and xxx keep each step to a single run.
 */
#include "minigames/gift_capsule.h"

#include "economy/prop_get.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "model/Member_DataInfo.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_battle.h"
#include "state/ports/QelPhoton_ManagerPort.h"

namespace {

float now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

void gift_capsule::start() {
    time = now() + 2.5f;
    time_2 = now() + 10;
    rig = getComponent<engine::Rigidbody2D>();
}

void gift_capsule::update() {
    engine::Rigidbody2D* body = rig.get();
    if (body && now() > time) body->setVelocity(body->velocity() * 0.9f);
    // The test is signed, so a capsule moving left passes it as soon as the first deadline is
    // over. One moving right at 2 needs 22 frames of braking alone, as 2 * 0.9^22 is about 0.197.
    if (body && body->velocity().x < 0.2f && !zzz && now() > time) burst();
    if (now() > time_2 && !xxx) reveal();
}

void gift_capsule::burst() {
    if (particle) {
        engine::GameObject* made =
            engine::instantiate(*particle, transform()->position(), engine::Quaternion::identity());
        if (made) {
            made->setActive(true);
            made->transform()->setParent(transform()->parent(), false);
            // Set after the parenting: effect and capsule then share a parent, so their local
            // coordinates can be compared and the effect lands 0.7 below the capsule.
            made->transform()->setLocalPosition(transform()->localPosition() - engine::Vector3{0, 0.7f, 0});
            if (made->transform()->childCount() > 0) made->transform()->child(0)->setLocalScale({0.2f, 0.2f, 0.2f});
        }
    }
    zzz = true;
    time_2 = now() + 0.4f;
}

void gift_capsule::reveal() {
    if (engine::GameObject* manager = engine::GameObject::find("gift_manager"))
        if (auto* popup = manager->getComponent<prop_get>())
            if (engine::GameObject* shown = popup->prop_get_obj.get()) shown->setActive(true);
    earth_sql_battle::Get_tool_data();
    xxx = true;
    // Also set here so that a capsule revealed by the 10 s deadline cannot burst afterwards.
    zzz = true;
    if (engine::Transform* parent = transform()->parent())
        if (auto* animator = parent->gameObject()->getComponent<engine::Animator>()) animator->setTrigger("go");
    if (engine::GameObject* get = engine::GameObject::find("audio_get"))
        if (auto* source = get->getComponent<engine::AudioSource>()) source->play();
    // Raised before the member data is written, so that the write comes after the change.
    HubContext::member().mbr_exe += 1;
    HubContext::link().WriteMemberData();
    if (engine::GameObject* exe = earth_sql::InsUI("effect/Particle_exe_v3")) {
        exe->transform()->setLocalPosition({0, 0, 0});
        if (auto* particles = exe->getComponent<engine::ParticleSystem>()) {
            particles->maxParticles = 1;
            particles->startSize = {0.3f, 0.3f};
        }
    }
}

void gift_capsule::bind(engine::TypeBuilder<gift_capsule>& type) { type.field("particle", &gift_capsule::particle); }
