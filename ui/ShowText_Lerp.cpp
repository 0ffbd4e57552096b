/*
 * Eases the text's scale on each update from its current value, so crossing the distance limit
 * midway simply reverses the change.
 */
#include "ui/ShowText_Lerp.h"

#include "engine/core/GameObject.h"
#include "engine/draw/Camera.h"
#include "ui/Easing.h"

void ShowText_Lerp::update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    DisWithCamera = engine::Vector3::distance(transform()->position(), camera->transform()->position());
    // The limit is inclusive: exactly 19.5 still aims for the full O_Size, anything farther for
    // zero.
    engine::Vector3 target = DisWithCamera <= 19.5f ? O_Size : engine::Vector3{};
    transform()->setLocalScale(ui::easeToward(transform()->localScale(), target, 0.4f));
}
