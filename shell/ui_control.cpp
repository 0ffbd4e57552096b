#include "shell/ui_control.h"

#include "engine/Transform.h"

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
