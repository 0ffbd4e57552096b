#include "shell/move_img.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "state/earth_sql.h"

void move_img::drop_img() { dragStrip(*transform()); }

void move_img::dragStrip(engine::Transform& strip) {
    if (engine::Input::touchCount() != 1) return;
    const int height = engine::Screen::height();
    const float perPixel = height > 0 ? engine::Canvas::referenceHeight / static_cast<float>(height) : 1.0f;
    engine::Vector3 at = strip.localPosition();
    at.x += engine::Input::touches().front().deltaPosition.x * perPixel * earth_sql::TouchSpeed;
    strip.setLocalPosition(at);
}

void move_img::bind(engine::TypeBuilder<move_img>& type) { type.method("drop_img", &move_img::drop_img); }
