/*
 * Lowers the opacity x by the frame time and eases the label toward a target fixed at start, so
 * the fade takes about 0.9 s at any frame rate while the rise advances one step per frame.
 */
#include "farm/battle_text_reduce.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/Easing.h"

void battle_text_reduce::start() {
    // A renderer already bound through the field is kept.
    if (!spr) spr = getComponent<engine::SpriteRenderer>();
    pos = transform()->position() + engine::Vector3{0, 7, 0};
    x = 1;
}

void battle_text_reduce::update() {
    x -= static_cast<float>(engine::Time::deltaTime());
    engine::Transform* self = transform();
    self->setPosition(ui::easeToward(self->position(), pos, 0.1f));
    if (engine::SpriteRenderer* renderer = spr.get()) renderer->color = {1, 1, 1, x};
    if (x < 0.1f) engine::destroy(gameObject());
}

void battle_text_reduce::bind(engine::TypeBuilder<battle_text_reduce>& type) {
    type.field("spr", &battle_text_reduce::spr);
}
