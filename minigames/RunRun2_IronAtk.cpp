/*
 * Counts ground contacts with firstEnter: the first throws the body again with the second set of
 * ranges, the next ends the shot.
 */
#include "minigames/RunRun2_IronAtk.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"

namespace RunRun2 {

void IronAtk::onCollisionEnter2D(const engine::Collision2D& c) {
    if (!isGround(c)) return;
    // Contacts with anything but the ground have returned above, so they do not use up the bounce.
    if (firstEnter) {
        throwBody(LeftRigMin2, LeftRigMax2, UpRigMin2, UpRigMax2, throwSpin(), true);
        firstEnter = false;
        return;
    }
    RotaSpeed = 0;
    engine::destroy(gameObject(), 0.5);
}

void IronAtk::bind(engine::TypeBuilder<IronAtk>& type) {
    type.inherit(&ThrownAtk::bind)
        .field("LeftRigMin2", &IronAtk::LeftRigMin2)
        .field("LeftRigMax2", &IronAtk::LeftRigMax2)
        .field("UpRigMin2", &IronAtk::UpRigMin2)
        .field("UpRigMax2", &IronAtk::UpRigMax2);
}

}  // namespace RunRun2
