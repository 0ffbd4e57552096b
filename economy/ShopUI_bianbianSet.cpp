/*
 * While the panel is slid open, each frame either moves the strip by the pointer's horizontal
 * movement or, with nothing held, eases it back towards its limits. The drag itself is not
 * clamped, so the strip can be pulled past a limit and returns after release.
 */
#include "economy/ShopUI_bianbianSet.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"
#include "ui/lerp_move_ani_public.h"

void ShopUI_bianbianSet::update() {
    const lerp_move_ani_public* slide = lerp_.get();
    if (!slide || !slide->go_move) return;
    float dx = 0;
    bool held = false;
    if (platform::Services::current().device.platformKind() == platform::PlatformKind::Desktop) {
        held = engine::Input::getMouseButton(0);
        if (held) dx = engine::Input::getAxis("Mouse X");
    } else if (engine::Input::touchCount() == 1) {
        // A finger's movement is scaled by the shared TouchSpeed, the mouse axis is not. Two or
        // more fingers count as not held.
        held = true;
        dx = engine::Input::getTouch(0).deltaPosition.x * earth_sql::TouchSpeed;
    }
    if (!held) {
        springBack();
        return;
    }
    engine::Vector3 p = transform()->localPosition();
    p.x += dx;
    transform()->setLocalPosition(p);
}

void ShopUI_bianbianSet::springBack() {
    engine::Transform* t = transform();
    // Limits are tested on the starting position, while toward() moves from the current one. With
    // Max_x 100 and x at 110, one frame gives 107 and the next 104.9. If a y limit is passed too,
    // its pull aims x at 110 again, so 107 becomes 107.9.
    const engine::Vector3 start = t->localPosition();
    const auto toward = [t](engine::Vector3 target) {
        const engine::Vector3 p = t->localPosition();
        t->setLocalPosition(p + (target - p) * 0.3f);
    };
    if (start.x > Max_x) toward({Max_x, start.y, 0});
    if (start.x < Min_x) toward({Min_x, start.y, 0});
    if (start.y > Max_y) toward({start.x, Max_y, 0});
    if (start.y < Min_y) toward({start.x, Min_y, 0});
}

void ShopUI_bianbianSet::bind(engine::TypeBuilder<ShopUI_bianbianSet>& type) {
    type.field("Max_x", &ShopUI_bianbianSet::Max_x)
        .field("Min_x", &ShopUI_bianbianSet::Min_x)
        .field("Max_y", &ShopUI_bianbianSet::Max_y)
        .field("Min_y", &ShopUI_bianbianSet::Min_y)
        .field("lerp_", &ShopUI_bianbianSet::lerp_)
        .method("TouchDown", &ShopUI_bianbianSet::TouchDown)
        .method("TouchUp", &ShopUI_bianbianSet::TouchUp);
}
