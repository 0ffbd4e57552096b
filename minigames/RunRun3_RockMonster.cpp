/*
 * Times a monster's jumps by the game clock: start draws the first due time, update pushes the
 * body once it has passed and draws the next, and the first contact switches off the extra
 * collider that the jump switched on.
 */
#include "minigames/RunRun3_RockMonster.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace RunRun3 {

namespace {
// Gives an absolute game time, not a delay: at 10 s a draw of 4.5 returns 14.5, which update
// compares with the clock.
float nextJump() { return static_cast<float>(engine::Time::time()) + engine::Random::shared().range(3.0f, 7.0f); }
}  // namespace

void RockMonster::start() {
    if (!rig.get()) rig = getComponent<engine::Rigidbody2D>();
    jumpTime = nextJump();
}

void RockMonster::update() {
    if (jumpTime >= static_cast<float>(engine::Time::time())) return;
    jumpTime = nextJump();
    if (engine::Rigidbody2D* body = rig.get()) body->addForce(JumpForce);
    if (engine::Collider2D* extra = Trigger.get()) extra->setEnabled(true);
}

void RockMonster::onCollisionEnter2D(const engine::Collision2D& c) {
    (void)c;
    if (engine::Collider2D* extra = Trigger.get()) extra->setEnabled(false);
}

void RockMonster::bind(engine::TypeBuilder<RockMonster>& type) {
    type.field("rig", &RockMonster::rig)
        .field("JumpForce", &RockMonster::JumpForce)
        .field("Trigger", &RockMonster::Trigger);
}

}  // namespace RunRun3
