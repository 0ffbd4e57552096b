/*
 * Closes the window by starting its slide, if it has one, and then adding go_die_in_3ss, which is
 * added with or without a slide.
 */
#include "social/MailMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"

void MailMenu::Close() {
    if (auto* slide = getComponent<lerp_move_ani_public>()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    gameObject()->addComponent<go_die_in_3ss>();
}

void MailMenu::bind(engine::TypeBuilder<MailMenu>& type) { type.method("Close", &MailMenu::Close); }
