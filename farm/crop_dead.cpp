/*
 * Moves and fades the crop from values captured in start, then destroys the whole object, not just
 * this component.
 */
#include "farm/crop_dead.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void crop_dead::start() {
    pos = transform()->position();
    sprite = getComponent<engine::SpriteRenderer>();
    // Fading starts from the sprite's own opacity: 0.5 is gone after half a second.
    a = sprite ? sprite->color.a : 1;
}

void crop_dead::update() {
    const engine::Vector3 p = transform()->position();
    transform()->setPosition(p + (pos + engine::Vector3{0, 1, 0} - p) * 0.1f);
    a -= static_cast<float>(engine::Time::deltaTime());
    if (engine::SpriteRenderer* s = sprite.get()) s->color = {1, 1, 1, a};
    if (a <= 0) engine::destroy(gameObject());
}
