/*
 * Polls the menu's pos_isok flag each frame and, the first time it is set, starts one routine that
 * scales the row up; startw latches so that a second routine never begins.
 */
#include "farm/battle_prop_get.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "ui/Easing.h"

namespace {

constexpr float kGrowth = 0.3f;
constexpr float kFullSize = 0.001f;

}  // namespace

void battle_prop_get::start() {
    transform()->setLocalScale({0, 0, 0});
    engine::GameObject* holder = engine::GameObject::find("finish_menu");
    menu = holder ? holder->getComponent<menu_isok>() : nullptr;
}

void battle_prop_get::update() {
    const menu_isok* flag = menu.get();
    if (startw || !flag || !flag->pos_isok) return;
    startw = true;
    startRoutine(grow());
}

engine::Routine battle_prop_get::grow() {
    // Rows with rising order open one after another: order 0 waits 0 s, order 3 waits 1.5 s.
    co_await engine::waitSeconds(order * kStagger);
    const engine::Vector3 full{1, 1, 1};
    engine::Transform* t = transform();
    while (engine::Vector3::distance(t->localScale(), full) > kFullSize) {
        t->setLocalScale(ui::easeToward(t->localScale(), full, kGrowth));
        co_await engine::nextFrame();
    }
    // The loop stops just short of full size, so the exact scale is set here.
    t->setLocalScale(full);
}

void battle_prop_get::bind(engine::TypeBuilder<battle_prop_get>& type) { type.field("order", &battle_prop_get::order); }
