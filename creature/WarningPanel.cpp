/*
 * Opens the panel first and then picks its mode, so without a sign the panel still appears, in
 * whatever mode it has by itself.
 */
#include "creature/WarningPanel.h"

#include "creature/nubu_warning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "farm/ports/ui_warn_des_managerPort.h"
#include "state/earth_sql.h"

namespace creature {

void openWarningPanel(const nubu_warning* sign) {
    engine::GameObject* panel = earth_sql::InsUI("ui/ui_warn_des", true);
    if (!panel || !sign) return;
    engine::Transform* child = panel->transform()->find("ui_warn_des_manager");
    auto* manager = child ? child->gameObject()->getComponent<ui_warn_des_managerPort>() : nullptr;
    if (!manager) return;
    // Water comes first: a sign lacking both gets mode 3.
    if (sign->water <= 0)
        manager->setMode(3);
    else if (sign->muck <= 0)
        manager->setMode(4);
}

}  // namespace creature
