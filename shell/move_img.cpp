#include "shell/move_img.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "state/earth_sql.h"

void move_img::drop_img() {
    if (engine::Input::touchCount() != 1) return;
    engine::Vector3 at = transform()->localPosition();
    at.x += engine::Input::touches().front().deltaPosition.x * earth_sql::TouchSpeed;
    transform()->setLocalPosition(at);
}

void move_img::bind(engine::TypeBuilder<move_img>& type) { type.method("drop_img", &move_img::drop_img); }
