/*
 * Rescales from the base captured at start, so repeated updates do not compound.
 */
#include "ui/UI_AutoSizeVer002.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "ui/SceneObjects.h"

void UI_AutoSizeVer002::start() {
    // Read before the first update overwrites the local scale.
    o_size = Setone ? engine::Vector3{1, 1, 1} : transform()->localScale();
    update();
}

void UI_AutoSizeVer002::update() { transform()->setLocalScale(o_size * (1.77f / ui::screenRatio())); }

void UI_AutoSizeVer002::bind(engine::TypeBuilder<UI_AutoSizeVer002>& type) {
    type.field("Setone", &UI_AutoSizeVer002::Setone);
}
