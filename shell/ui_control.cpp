/*
 * Eases the local x back into the range X_Move to kRight unless down is set, covering the fraction
 * kEase of the remaining gap each frame; inside the range it writes nothing.
 */
#include "shell/ui_control.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

void ui_control::update() {
    if (down) return;
    engine::Vector3 at = transform()->localPosition();
    if (at.x > kRight)
        at.x += (kRight - at.x) * kEase;
    else if (at.x < X_Move)
        at.x += (X_Move - at.x) * kEase;
    else
        return;
    transform()->setLocalPosition(at);
}

void ui_control::bind(engine::TypeBuilder<ui_control>& type) {
    type.field("X_Move", &ui_control::X_Move).method("down_T", &ui_control::down_T).method("up_T", &ui_control::up_T);
}
