/*
 * Holds the button at scale 0 through two waits, first for the menu's pos_isok and then for a
 * deadline, and restores it once. After that, shown ends the work in update().
 */
#include "farm/finish_button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "state/HubContext.h"

void finish_button::start() {
    // Saved before the scale is zeroed, or there would be no size to restore.
    o_size = transform()->localScale();
    transform()->setLocalScale({0, 0, 0});
    button = getComponent<button_ani_public>();
    engine::GameObject* holder = engine::GameObject::find("finish_menu");
    menu = holder ? holder->getComponent<menu_isok>() : nullptr;
}

void finish_button::update() {
    if (shown) return;
    // Its button animation would ease it back to its resting size before its time.
    if (button_ani_public* animation = button.get()) animation->o_size = {0, 0, 0};
    transform()->setLocalScale({0, 0, 0});
    if (!ok) {
        const menu_isok* flag = menu.get();
        if (!flag || !flag->pos_isok) return;
        ok = true;
        // Computed once, so get_prop_i must be set by then. Three rows give 3 × 0.7 = 2.1 s.
        get_time = HubContext::clock() + static_cast<float>(get_prop_i) * kPerRow;
    }
    if (HubContext::clock() < get_time) return;
    shown = true;
    transform()->setLocalScale(o_size);
    if (button_ani_public* animation = button.get()) animation->o_size = o_size;
}

void finish_button::bind(engine::TypeBuilder<finish_button>& type) {
    type.field("get_prop_i", &finish_button::get_prop_i);
}
