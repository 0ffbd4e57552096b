/*
 * Scrolls the fruit strip sideways: start works out how far it may travel, dragging moves it
 * freely, and update pulls it back into range once it is released.
 */
#include "economy/ui_falsetotrue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "state/earth_sql.h"
#include "state/earth_sql_strips.h"
#include "ui/PointerDrag.h"

namespace {

constexpr float kEase = 0.3f;
constexpr float kEntry = 70;

}  // namespace

void ui_falsetotrue::start() {
    getFruit = earth_sql_strips::UI_elf_eat_fruit(*gameObject());
    engine::Transform* strip = transform()->find("fruit_pos");
    if (!strip) return;
    propUI = strip->gameObject();
    OLocalPos = strip->localPosition();
    O_X = OLocalPos.x;
    // Despite its name, max_X is the left limit and never exceeds O_X. Six fruit give O_X - (420 -
    // 280), so 140 units of travel.
    max_X = getFruit < 5 ? O_X : O_X - (kEntry * static_cast<float>(getFruit) - 4 * kEntry);
}

void ui_falsetotrue::update() {
    engine::GameObject* strip = propUI.get();
    if (!strip || touch) return;
    engine::Vector3 p = strip->transform()->localPosition();
    // Each frame closes 30 % of the overshoot: 100 units past the limit become 70, then 49.
    if (p.x < max_X) p.x += (max_X - p.x) * kEase;
    if (p.x > O_X) p = p + (OLocalPos - p) * kEase;
    strip->transform()->setLocalPosition(p);
}

void ui_falsetotrue::PropUIDrag() { ui::dragSideways(propUI.get()); }

void ui_falsetotrue::bind(engine::TypeBuilder<ui_falsetotrue>& type) {
    type.field("max_X", &ui_falsetotrue::max_X)
        .field("O_X", &ui_falsetotrue::O_X)
        .field("propUI", &ui_falsetotrue::propUI)
        .method("propUIDown", &ui_falsetotrue::propUIDown)
        .method("PropUIDrag", &ui_falsetotrue::PropUIDrag)
        .method("propUIUp", &ui_falsetotrue::propUIUp);
}
