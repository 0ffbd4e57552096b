/*
 * Passes trigger contacts and solid collisions alike to the room's CollisionCheck, which receives
 * the touching object; without a room nothing happens.
 */
#include "social/NuTripe_BlockCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider2D.h"
#include "social/NuTripe_PlayerRoom.h"

namespace NuTripe {

void BlockCheck::onTriggerEnter2D(engine::Collider2D& other) {
    if (PlayerRoom* room = playerRoom.get()) room->CollisionCheck(other.gameObject());
}

// Takes the trigger's path, so both kinds of contact act alike.
void BlockCheck::onCollisionEnter2D(const engine::Collision2D& c) {
    if (c.other) onTriggerEnter2D(*c.other);
}

void BlockCheck::bind(engine::TypeBuilder<BlockCheck>& type) { type.field("playerRoom", &BlockCheck::playerRoom); }

}  // namespace NuTripe
