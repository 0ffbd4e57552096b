/*
 * A press opens the stage unless one is open already, plays the button's touch and adds the
 * component that takes the notice away.
 */
#include "creature/DeadMessageByStarve.h"

#include "creature/OpenStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "ui/button_ani_public.h"
#include "ui/go_die_in_3ss.h"

void DeadMessageByStarve::start() {
    button_Ani = getComponent<button_ani_public>();
    invokeLater(
        [this] {
            // The button is looked up when the delayed call runs, so one that has gone by then is
            // skipped.
            if (button_ani_public* b = button_Ani.get()) b->o_size = {1, 1, 1};
        },
        0.1);
}

void DeadMessageByStarve::ButtonPress() {
    // Nothing here resets pressed_, so a second press cannot add a second go_die_in_3ss.
    if (pressed_) return;
    pressed_ = true;
    if (!creature::stageOpen()) creature::openStage();
    if (button_ani_public* b = button_Ani.get()) b->touch_pro();
    gameObject()->addComponent<go_die_in_3ss>();
}

void DeadMessageByStarve::bind(engine::TypeBuilder<DeadMessageByStarve>& type) {
    type.method("ButtonPress", &DeadMessageByStarve::ButtonPress);
}
