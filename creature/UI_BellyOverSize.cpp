/*
 * Ties the notice's visibility to the free space in the belly and answers its two buttons. start()
 * and every update() run followBelly(), which acts just under the creature stage's root; elsewhere
 * the notice stays until Close(). OpenBellySize() opens the expansion panel and then leaves
 * through the same Close().
 */
#include "creature/UI_BellyOverSize.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "shell/ShowlittleMsgCheck.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "ui/button_ani_public.h"
#include "ui/go_die_in_3ss.h"

void UI_BellyOverSize::start() {
    Button = getComponent<button_ani_public>();
    startRoutine(settleButton());
    followBelly();
}

engine::Routine UI_BellyOverSize::settleButton() {
    co_await engine::waitSeconds(0.5);
    if (button_ani_public* b = Button.get()) b->o_size = {1, 1, 1};
}

void UI_BellyOverSize::update() { followBelly(); }

void UI_BellyOverSize::followBelly() {
    engine::Transform* parent = transform()->parent();
    // The parent's name tells the two uses apart: as a pop-up the notice has another parent and
    // returns here.
    if (!parent || parent->gameObject()->name() != "find_nubuV2(Clone)") return;
    const bool full = !earth_sql_creature::BellyHaveSpace();
    if (engine::GameObject* hand = Hand.get()) hand->setActive(full);
    // An inactive object gets no further update(), so this component cannot show itself again.
    if (!full) gameObject()->setActive(false);
}

void UI_BellyOverSize::Close() {
    if (auto* pressed = getComponent<ShowlittleMsgCheck>()) pressed->AlreadyClose = true;
    if (button_ani_public* b = Button.get()) b->touch_pro();
    // Pressing twice must not add a second go_die_in_3ss.
    if (!getComponent<go_die_in_3ss>()) gameObject()->addComponent<go_die_in_3ss>();
    if (engine::GameObject* hand = Hand.get()) engine::destroy(hand);
}

void UI_BellyOverSize::OpenBellySize() {
    earth_sql::InsUI("ui/UI_BellyExpand_Ver002", true);
    Close();
}

void UI_BellyOverSize::bind(engine::TypeBuilder<UI_BellyOverSize>& type) {
    type.field("Hand", &UI_BellyOverSize::Hand)
        .method("Close", &UI_BellyOverSize::Close)
        .method("OpenBellySize", &UI_BellyOverSize::OpenBellySize);
}
