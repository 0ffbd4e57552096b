/*
 * Opens the panel before checking the tool, so without a tool it still appears but receives no
 * data.
 */
#include "farm/ToolPanel.h"

#include "engine/core/GameObject.h"
#include "farm/ports/ShowPropInfoPort.h"
#include "state/earth_sql.h"

namespace farm {

void openToolPanel(const Member_Farm_Tool* tool, engine::Camera* camera) {
    engine::GameObject* panel = earth_sql::InsUI("prop/ShowPropInfo", true);
    if (!panel || !tool) return;
    if (auto* info = panel->getComponentInChildren<ShowPropInfoPort>(true)) info->setTool(*tool, camera);
}

}  // namespace farm
