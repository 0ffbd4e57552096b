/*
 * Drives the colour of one sprite from the hub's time. update picks between the fixed Black and
 * the flicker each frame, and ColorChange either moves the colour toward the current target or
 * draws a new target and a time to hold it. StaySec and L_D carry that choice from frame to frame.
 */
#include "minigames/pumpkinLightAni.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/draw/SpriteRenderer.h"
#include "farm/background_judge.h"
#include "state/HubContext.h"

void pumpkinLightAni::start() {
    if (!GetSprite.get()) GetSprite = getComponent<engine::SpriteRenderer>();
}

void pumpkinLightAni::update() {
    const DateTime now = HubContext::now();
    DateTime morning, evening;
    background_judge::changeTimes(now, morning, evening);
    // At the exact moment of the evening time the light is still Black.
    if (evening < now) {
        ColorChange();
    } else if (engine::SpriteRenderer* picture = GetSprite.get()) {
        picture->color = Black;
    }
}

void pumpkinLightAni::ColorChange() {
    const float clock = HubContext::clock();
    // StaySec is a point on the hub's clock, not a duration. It starts at 0, so a first call at
    // clock 0 or later draws a target.
    if (clock < StaySec) {
        engine::SpriteRenderer* picture = GetSprite.get();
        if (!picture) return;
        const engine::Color to = L_D == 0 ? Light : Ligt_dark;
        // The share of the remaining way covered this frame: Speed 10 and a frame of 0.02 s give
        // 0.2. The clamp keeps a long frame, such as 0.5 s giving 5, from overshooting the target.
        const float f = std::clamp(Speed * static_cast<float>(engine::Time::deltaTime()), 0.0f, 1.0f);
        const engine::Color from = picture->color;
        picture->color = {from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
                          from.a + (to.a - from.a) * f};
        return;
    }
    engine::Random& random = HubContext::random();
    // The colour is not touched in the frame of a draw. The same target may come up twice in a
    // row, which lengthens that phase.
    StaySec = clock + random.range(0.0f, StayTime);
    L_D = random.rangeInclusive(0, 1);
}

void pumpkinLightAni::bind(engine::TypeBuilder<pumpkinLightAni>& type) {
    type.field("Black", &pumpkinLightAni::Black)
        .field("Light", &pumpkinLightAni::Light)
        .field("Ligt_dark", &pumpkinLightAni::Ligt_dark)
        .field("GetSprite", &pumpkinLightAni::GetSprite)
        .field("Speed", &pumpkinLightAni::Speed)
        .field("StayTime", &pumpkinLightAni::StayTime);
}
