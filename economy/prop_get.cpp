/*
 * Prepares the hidden pop-up under main_canvas and later closes it together with the daily gift
 * panel. start finds both objects once; des then starts a routine that waits for the clock to pass
 * time, slides each panel and destroys it. A panel that was not found is skipped.
 */
#include "economy/prop_get.h"

#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "state/HubContext.h"
#include "ui/lerp_move_ani_public.h"

void prop_get::start() {
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    auto popup = engine::Resources::load<engine::Prefab>("ui/prop_get");
    if (canvas && popup) {
        if (engine::GameObject* made = engine::instantiate(*popup, canvas->transform())) {
            made->transform()->setLocalPosition({0, 40, 0});
            made->setActive(false);
            prop_get_obj = made;
        }
    }
    everyday_gift_Fix = engine::GameObject::find("everyday_gift_Fix(Clone)");
}

void prop_get::des() { startRoutine(closing()); }

engine::Routine prop_get::closing() {
    // The condition reads the member, not a copy, so a setTime during the wait still moves the
    // closing moment. With time left at 0 the wait is over as soon as the clock is above 0.
    co_await engine::waitUntil([this] { return HubContext::clock() > time; });
    for (engine::GameObject* panel : {everyday_gift_Fix.get(), prop_get_obj.get()}) {
        if (!panel) continue;
        if (auto* slide = panel->getComponent<lerp_move_ani_public>()) {
            slide->set_go_move();
            slide->UI_lv_judge();
        }
        engine::destroy(panel);
    }
}

void prop_get::bind(engine::TypeBuilder<prop_get>& type) {
    type.field("prop_get_obj", &prop_get::prop_get_obj)
        .field("time", &prop_get::time)
        .field("ok", &prop_get::ok_)
        .field("everyday_gift_Fix", &prop_get::everyday_gift_Fix)
        .method("des", &prop_get::des);
}
