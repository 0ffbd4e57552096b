/*
 * Copies on each update whether a window is open into the button's touch flag.
 */
#include "shell/ShowlittleMsgCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "ui/button_ani_public.h"
#include "ui/save_last_ui.h"

// Replaces a Button bound from data with the one on this object.
void ShowlittleMsgCheck::start() { Button = gameObject()->getComponent<button_ani_public>(); }

void ShowlittleMsgCheck::update() {
    // From then on touch is no longer written here and keeps its last value.
    if (AlreadyClose) return;
    if (button_ani_public* button = Button.get()) button->touch = save_last_ui::lv > 0;
}

void ShowlittleMsgCheck::bind(engine::TypeBuilder<ShowlittleMsgCheck>& type) {
    type.field("AlreadyClose", &ShowlittleMsgCheck::AlreadyClose).field("Button", &ShowlittleMsgCheck::Button);
}
