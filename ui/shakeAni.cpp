/*
 * Steps toward the current anchor each frame and swaps anchors on arrival. At speed 50, a 0.02 s
 * frame moves it 1 unit.
 */
#include "ui/shakeAni.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/MoveTowards.h"

void shakeAni::update() {
    // Any other value holds the hand still.
    if (GetSet != SetPos_::Right && GetSet != SetPos_::Left) return;
    engine::Vector3 anchor = GetSet == SetPos_::Right ? RightPos : LeftPos;
    float step = ShakeSpeed * static_cast<float>(engine::Time::unscaledDeltaTime());
    transform()->setLocalPosition(ui::moveTowards(transform()->localPosition(), anchor, step));
    // The 0.1 tolerance makes the turn happen without needing an exact position match.
    if (engine::Vector3::distance(transform()->localPosition(), anchor) < 0.1f)
        GetSet = GetSet == SetPos_::Right ? SetPos_::Left : SetPos_::Right;
}

void shakeAni::bind(engine::TypeBuilder<shakeAni>& type) {
    type.field("RightPos", &shakeAni::RightPos)
        .field("LeftPos", &shakeAni::LeftPos)
        .field("GetSet", &shakeAni::GetSet)
        .field("ShakeSpeed", &shakeAni::ShakeSpeed);
}
