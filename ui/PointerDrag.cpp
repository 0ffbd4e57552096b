/*
 * Reads this frame's pointer movement through one step function per axis and adds it to an
 * object's local position. The desktop branch uses the mouse axis as it is, the touch branch
 * multiplies the finger's delta by TouchSpeed. Every call adds the step again, so a drag should
 * run once per frame; no limit is applied to the resulting position.
 */
#include "ui/PointerDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"

namespace ui {

namespace {

bool desktop() { return platform::Services::current().device.platformKind() == platform::PlatformKind::Desktop; }

float uprightDragStep() {
    if (desktop()) return engine::Input::getAxis("Mouse Y");
    // With TouchSpeed at 0.5, a finger that moved 10 up gives a step of 5.
    if (engine::Input::touchCount() == 1) return engine::Input::getTouch(0).deltaPosition.y * earth_sql::TouchSpeed;
    return 0;
}

}  // namespace

float sidewaysDragStep() {
    if (desktop()) return engine::Input::getAxis("Mouse X");
    if (engine::Input::touchCount() == 1) return engine::Input::getTouch(0).deltaPosition.x * earth_sql::TouchSpeed;
    return 0;
}

void dragSideways(engine::GameObject* strip) {
    if (!strip) return;
    engine::Vector3 p = strip->transform()->localPosition();
    p.x += sidewaysDragStep();
    strip->transform()->setLocalPosition(p);
}

void dragUpright(engine::GameObject* list) {
    if (!list) return;
    engine::Vector3 p = list->transform()->localPosition();
    p.y += uprightDragStep();
    list->transform()->setLocalPosition(p);
}

}  // namespace ui
