/*
 * Each late update compares the target's place with last frame's to tell a walk from a put-down,
 * then eases the body or sets it there.
 */
#include "creature/NubuBodyFollow.h"

#include "creature/s_elf_AI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "ui/Easing.h"

void NubuBodyFollow::start() {
    if (engine::GameObject* creature = engine::GameObject::find("s_elf"))
        creature_ = creature->getComponent<s_elf_AI>();
    // Starting from the target's own place keeps the first frame from counting as a jump.
    if (engine::GameObject* t = target.get()) last_ = t->transform()->position();
}

void NubuBodyFollow::lateUpdate() {
    engine::GameObject* t = target.get();
    if (!t) return;
    const engine::Vector3 goal = t->transform()->position();
    const bool placed = engine::Vector3::distance(goal, last_) > jump;
    // Stored before the return below, so ground covered during work does not look like a jump when
    // work ends.
    last_ = goal;
    const s_elf_AI* ai = creature_.get();
    if (ai && ai->atWork() && !placed) return;
    engine::Transform* body = transform();
    engine::Vector3 at = placed ? goal : ui::easeToward(body->position(), goal, speed);
    // The body keeps its own z; only x and y follow.
    at.z = body->position().z;
    body->setPosition(at);
}

void NubuBodyFollow::bind(engine::TypeBuilder<NubuBodyFollow>& type) {
    type.field("target", &NubuBodyFollow::target)
        .field("speed", &NubuBodyFollow::speed)
        .field("jump", &NubuBodyFollow::jump);
}
