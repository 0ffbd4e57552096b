/*
 * Loads the panel prefab and finds the canvas once in start, then builds a panel from them on each
 * call of call_map_chose. If either is missing the call logs and leaves the earlier refs as they
 * were.
 */
#include "farm/call_map_button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "farm/drag_map.h"
#include "ui/lerp_move_ani_public.h"

void call_map_button::start() {
    panel = engine::Resources::load<engine::Prefab>("ui/map_choose");
    canvas = engine::GameObject::find("main_canvas");
}

void call_map_button::call_map_chose() {
    engine::GameObject* parent = canvas.get();
    if (!panel || !parent) {
        engine::Log::error("map button: no panel ui/map_choose or no main_canvas");
        return;
    }
    engine::GameObject* made = engine::instantiate(*panel, parent->transform());
    // The refs map_ui, map_ui_ani and drag are set anew on each press and follow the latest panel.
    map_ui = made;
    map_ui_ani = made->getComponent<lerp_move_ani_public>();
    if (lerp_move_ani_public* slide = map_ui_ani.get()) slide->set_go_move();
    engine::Transform* papa = made->transform()->find("map_papa");
    // Without a "map_papa" child drag becomes null; the panel still opens, but dragging is not
    // enabled.
    drag = papa ? papa->gameObject()->getComponent<drag_map>() : nullptr;
    if (drag_map* d = drag.get()) d->can_move = true;
}

void call_map_button::bind(engine::TypeBuilder<call_map_button>& type) {
    type.field("map_ui", &call_map_button::map_ui)
        .field("map_ui_ani", &call_map_button::map_ui_ani)
        .field("drag", &call_map_button::drag)
        .method("call_map_chose", &call_map_button::call_map_chose);
}
