/*
 * Shifts a strip's local x by this frame's pointer movement, taken from the mouse axis on the
 * desktop and otherwise from a single finger's delta times TouchSpeed. The step is added on each
 * call, and the strip's position is not limited here.
 */
#include "ui/SidewaysDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"

namespace ui {

float sidewaysDragStep() {
    if (platform::Services::current().device.platformKind() == platform::PlatformKind::Desktop)
        return engine::Input::getAxis("Mouse X");
    if (engine::Input::touchCount() == 1) return engine::Input::getTouch(0).deltaPosition.x * earth_sql::TouchSpeed;
    return 0;
}

void dragSideways(engine::GameObject* strip) {
    if (!strip) return;
    engine::Vector3 p = strip->transform()->localPosition();
    p.x += sidewaysDragStep();
    strip->transform()->setLocalPosition(p);
}

}  // namespace ui
