/*
 * Tracks whether the strip is being held, eases it back inside its bounds when released, then
 * works out the left bound from child. The bound comes last, so a changed child takes effect in
 * the next frame's easing.
 */
#include "farm/seedUIMoveRange.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "platform/services/Services.h"

void seedUIMoveRange::update() {
    if (platform::Services::current().device.platformKind() == platform::PlatformKind::Desktop) {
        if (engine::Input::getMouseButtonDown(0)) touch_up = false;
        if (engine::Input::getMouseButtonUp(0)) touch_up = true;
    } else if (engine::Input::touchCount() > 0) {
        const engine::TouchPhase phase = engine::Input::getTouch(0).phase;
        if (phase == engine::TouchPhase::Began) touch_up = false;
        if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) touch_up = true;
    }
    if (touch_up) {
        engine::Vector3 p = transform()->localPosition();
        // With Max_X 0, an x of 50 goes to 40, then 32: the steps shrink as the bound nears.
        if (p.x > Max_X)
            p.x += (Max_X - p.x) / 5;
        else if (p.x < Min_X)
            p.x += (Min_X - p.x) / 5;
        transform()->setLocalPosition(p);
    }
    // Below five the bounds coincide, so the strip settles at Max_X. With Max_X 0, range 100 and
    // child 7, Min_X is -320.
    if (child < 5)
        Min_X = Max_X;
    else if (child == 5)
        Min_X = -239.9766f;
    else
        Min_X = Max_X - range * static_cast<float>(child - 5) - (range + 20);
}

void seedUIMoveRange::bind(engine::TypeBuilder<seedUIMoveRange>& type) {
    type.field("Max_X", &seedUIMoveRange::Max_X)
        .field("range", &seedUIMoveRange::range)
        .field("Min_X", &seedUIMoveRange::Min_X)
        .field("child", &seedUIMoveRange::child);
}
