/*
 * Lets a text rise and fade from where it was created, then destroys its object. The start
 * position and alpha are taken on waking, and both run on from there at each update.
 */
#include "economy/ReduceCoinEffect.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Color.h"
#include "engine/ui/Text.h"

void ReduceCoinEffect::awake() {
    pos = transform()->position();
    if (!text) text = getComponentInChildren<engine::Text>();
    if (const engine::Text* t = text.get()) a = t->color.a;
}

void ReduceCoinEffect::update() {
    const engine::Vector3 target = pos + engine::Vector3{0, 1, 0};
    const engine::Vector3 at = transform()->position();
    // Covers a share of the remaining way per update: at 0.05 the first step is 0.05 units, the
    // next 0.0475. The clamp rules out overshooting the target.
    transform()->setPosition(at + (target - at) * std::clamp(speed, 0.0f, 1.0f));
    a -= colorSpeed * static_cast<float>(engine::Time::deltaTime());
    if (engine::Text* t = text.get()) t->color = engine::Color{1, 0, 0, a};
    // Fading ends the object even when there is no text, since a is counted down regardless.
    if (a <= 0) engine::destroy(gameObject());
}

void ReduceCoinEffect::bind(engine::TypeBuilder<ReduceCoinEffect>& type) {
    type.field("pos", &ReduceCoinEffect::pos)
        .field("text", &ReduceCoinEffect::text)
        .field("a", &ReduceCoinEffect::a)
        .field("speed", &ReduceCoinEffect::speed)
        .field("colorSpeed", &ReduceCoinEffect::colorSpeed);
}
