#include "ui/AutoSize_VerUltimate.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "ui/SceneObjects.h"

void AutoSize_VerUltimate::start() {
    o_pos = transform()->localPosition();
    o_size = transform()->localScale();
    Aspectratio = ui::screenRatio();
    CustomSize = 1.77f / Aspectratio;
    float d = Aspectratio - 1.77f;
    if (UseX)
        transform()->setLocalPosition({o_pos.x + X_add * d, o_pos.y + Y_add * d, 0});
    else
        transform()->setLocalPosition({o_pos.x * CustomSize, o_pos.y + Y_add * d, 0});
    transform()->setLocalScale({CustomSize * o_size.x, SizeOnly_X ? o_size.y : CustomSize * o_size.y, 0});
}

void AutoSize_VerUltimate::bind(engine::TypeBuilder<AutoSize_VerUltimate>& type) {
    type.field("Y_add", &AutoSize_VerUltimate::Y_add)
        .field("X_add", &AutoSize_VerUltimate::X_add)
        .field("UseX", &AutoSize_VerUltimate::UseX)
        .field("SizeOnly_X", &AutoSize_VerUltimate::SizeOnly_X);
}
