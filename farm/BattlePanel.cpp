/*
 * Brings a panel in with its squeeze animation after a short wait, and sends it out with the same
 * animation plus a component that ends it.
 */
#include "farm/BattlePanel.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ui/button_ani_public.h"
#include "ui/go_die_in_3ss.h"

namespace farm {

engine::Routine FixButtonEffect(engine::Component* panel) {
    co_await engine::waitSeconds(0.2);
    if (auto* squeeze = panel->getComponent<button_ani_public>()) {
        squeeze->o_size = {1, 1, 1};
        squeeze->touch_pro();
    }
}

void removePanel(engine::GameObject& panel) {
    if (auto* squeeze = panel.getComponent<button_ani_public>()) squeeze->touch_pro();
    // Checked first, so removing a panel twice does not add a second go_die_in_3ss.
    if (!panel.getComponent<go_die_in_3ss>()) panel.addComponent<go_die_in_3ss>();
}

}  // namespace farm
