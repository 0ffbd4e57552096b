/*
 * A leaf that spins from its start and reacts to contact. Contacts with its mother, whose
 * reference is set after the leaf is made, are ignored; another contact stops it, pushes it up and
 * schedules its removal.
 */
#include "minigames/RunRun3_GrassAtk.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace RunRun3 {

void GrassAtk::start() {
    if (auto* body = getComponent<engine::Rigidbody2D>()) body->setAngularVelocity(400);
}

void GrassAtk::onCollisionEnter2D(const engine::Collision2D& c) {
    const engine::GameObject* from = mother.get();
    // The mother is matched by collider and by body, since the collider may sit on a child object.
    if (from && ((c.other && c.other->gameObject() == from) || (c.otherBody && c.otherBody->gameObject() == from)))
        return;
    if (auto* body = getComponent<engine::Rigidbody2D>()) {
        body->setConstraints(engine::kFreezeNone);
        body->setAngularVelocity(0);
        // Speed is cleared before the push, so the hop doesn't depend on how fast the leaf fell.
        body->setVelocity({0, 0});
        body->addForce({0, 300});
    }
    // With its colliders off the leaf can't land or touch again.
    for (auto* collider : gameObject()->getComponentsInChildren<engine::Collider2D>()) collider->setEnabled(false);
    engine::destroy(gameObject(), 3);
}

void GrassAtk::bind(engine::TypeBuilder<GrassAtk>& type) { type.field("mother", &GrassAtk::mother); }

}  // namespace RunRun3
