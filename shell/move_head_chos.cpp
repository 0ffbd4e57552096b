#include "shell/move_head_chos.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

void move_head_chos::update() {
    if (down) return;
    engine::Vector3 at = transform()->localPosition();
    if (at.x > kRight)
        at.x += (kRight - at.x) * kEase;
    else if (at.x < kLeft)
        at.x += (kLeft - at.x) * kEase;
    else
        return;
    transform()->setLocalPosition(at);
}

void move_head_chos::bind(engine::TypeBuilder<move_head_chos>& type) {
    type.method("down_T", &move_head_chos::down_T).method("up_T", &move_head_chos::up_T);
}
