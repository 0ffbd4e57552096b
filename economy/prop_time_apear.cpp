/*
 * Drives button_ani_public from two sources, the main camera's depth and the player's press.
 * update acts only when the camera crosses dis_, with ok remembering the side last handled, so it
 * does not overwrite a press on every frame. touch_up hands its own object to s_prop_open, which
 * finds the slot by it.
 */
#include "economy/prop_time_apear.h"

#include "economy/s_prop_open.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/draw/Camera.h"
#include "state/HubContext.h"
#include "ui/button_ani_public.h"

void prop_time_apear::start() {
    if (!button) button = getComponent<button_ani_public>();
}

void prop_time_apear::update() {
    engine::Camera* camera = engine::Camera::main();
    button_ani_public* squeeze = button.get();
    if (!camera || !squeeze) return;
    const float z = camera->transform()->position().z;
    // With dis_ at -20, a z of -15 shows the badge and -25 shrinks it to 0; at exactly -20 it
    // stays as it was.
    if (z > dis_ && !ok) {
        squeeze->touch = false;
        ok = true;
    } else if (z < dis_ && ok) {
        squeeze->size = 0;
        squeeze->touch = true;
        ok = false;
    }
}

void prop_time_apear::touch_down() {
    if (button_ani_public* squeeze = button.get()) {
        squeeze->size = 0.7f;
        squeeze->touch = true;
    }
}

void prop_time_apear::touch_up() {
    if (button_ani_public* squeeze = button.get()) squeeze->touch = false;
    if (auto* slots = HubContext::portOn<s_prop_open>("Game_manager")) slots->ui_touch(gameObject());
}

void prop_time_apear::bind(engine::TypeBuilder<prop_time_apear>& type) {
    type.field("dis_", &prop_time_apear::dis_)
        .field("button", &prop_time_apear::button)
        .field("ok", &prop_time_apear::ok)
        .method("touch_down", &prop_time_apear::touch_down)
        .method("touch_up", &prop_time_apear::touch_up);
}
