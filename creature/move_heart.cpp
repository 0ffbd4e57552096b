/*
 * Picks a random sideways speed once, then moves and fades the heart by elapsed time, so its path
 * does not depend on the frame rate. Over two seconds it rises 1.4 units.
 */
#include "creature/move_heart.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "state/HubContext.h"

void move_heart::start() {
    Sprite = getComponent<engine::SpriteRenderer>();
    x = HubContext::random().range(-1.0f, 1.0f);
}

void move_heart::update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    transform()->setPosition(transform()->position() + engine::Vector3{x * dt, 0.7f * dt, 0});
    engine::SpriteRenderer* sprite = Sprite.get();
    if (!sprite) return;
    sprite->color.a -= 0.5f * dt;
    if (sprite->color.a <= 0) engine::destroy(gameObject());
}
