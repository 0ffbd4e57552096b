/*
 * Steps towards the pest each frame and destroys its own object once near enough. Without a pest
 * to fly to, it stays where it is.
 */
#include "farm/battle_fruit_move.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "ui/MoveTowards.h"

void battle_fruit_move::start() {
    target = engine::GameObject::find("bug_pos");
    // Replaces any distance set through the bound field.
    dis_ = 2;
}

void battle_fruit_move::update() {
    engine::GameObject* pest = target.get();
    if (!pest) return;
    engine::Transform* self = transform();
    const engine::Vector3 goal = pest->transform()->position();
    engine::Vector3 at = ui::moveTowards(self->position(), goal, 0.5f);
    const float left = engine::Vector3::distance(at, goal);
    // The lift shrinks with the distance left, which bends the path into an arc: 0.6 at 20 units,
    // 0.06 at 2. The distance was measured before the lift.
    at.y += 0.03f * left;
    self->setPosition(at);
    if (left < dis_) engine::destroy(gameObject());
}

void battle_fruit_move::bind(engine::TypeBuilder<battle_fruit_move>& type) {
    type.field("target", &battle_fruit_move::target).field("dis_", &battle_fruit_move::dis_);
}
