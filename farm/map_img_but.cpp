/*
 * Turns a press on a card button into one choose call on the map_manager found in the scene,
 * picked by mode. There are two ways in: click runs it at once, while touch_down and touch_up
 * together run it only for a short press.
 */
#include "farm/map_img_but.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "farm/map_manager.h"

map_manager* map_img_but::manager() const {
    engine::GameObject* g = engine::GameObject::find("map_manager");
    return g ? g->getComponent<map_manager>() : nullptr;
}

void map_img_but::run() {
    map_manager* m = manager();
    if (!m) return;
    switch (mode) {
        case 0:
            m->tpe_choose();
            break;
        case 1:
            m->tph_choose();
            break;
        case 2:
            m->tpx_choose();
            break;
        case 3:
            m->khh_choose();
            break;
        case 4:
            m->iuh_choose();
            break;
        case 5:
            m->cwh_choose();
            break;
        case 6:
            m->tnn_choose();
            break;
        case 7:
            m->chy_choose();
            break;
        case 8:
            m->tyc_choose();
            break;
        default:
            break;
    }
}

void map_img_but::click() { run(); }

// time holds the deadline, not the moment of the press: pressed at 10.0 it becomes 10.3, so a
// release at 10.2 runs and one at 10.4 does not.
void map_img_but::touch_down() { time = static_cast<float>(engine::Time::time()) + 0.3f; }

void map_img_but::touch_up() {
    // Modes 7 and 8 are reached through click only.
    if (mode < 0 || mode > 6) return;
    if (static_cast<float>(engine::Time::time()) < time) run();
}

void map_img_but::bind(engine::TypeBuilder<map_img_but>& type) {
    type.field("mode", &map_img_but::mode)
        .method("click", &map_img_but::click)
        .method("touch_down", &map_img_but::touch_down)
        .method("touch_up", &map_img_but::touch_up);
}
