/*
 * The name and description are looked up once at start, while the remaining amount is rebuilt
 * every frame the panel is open. setTool only stores its arguments, so it has to come before
 * start(), or GetName_GetInfo2 has to be called again, for those two texts to match the tool.
 */
#include "economy/ShowPropInfo.h"

#include "engine/core/Registry.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Text.h"
#include "model/Sys_Tool.h"
#include "state/earth_sql.h"
#include "ui/lerp_move_ani_public.h"

std::string ShowPropInfo::remaining(const Member_Farm_Tool& tool) {
    // Fertiliser is tested first, so a tool holding both shows only that. The test uses the
    // unrounded amount: 12.5 shows as 13%, and 0.4 still counts as held and shows as 0%.
    if (tool.mft_muck != Decimal{}) return "剩餘肥量： " + tool.mft_muck.roundedHalfAwayFromZero(0).toString() + "%";
    if (tool.mft_water != Decimal{}) return "剩餘水量： " + tool.mft_water.roundedHalfAwayFromZero(0).toString() + "%";
    return {};
}

void ShowPropInfo::setTool(const Member_Farm_Tool& tool, engine::Camera* camera) {
    GetToolInfo = tool;
    if (camera) PropCamemra = camera;
}

void ShowPropInfo::start() {
    if (!lerp_) lerp_ = getComponentInParent<lerp_move_ani_public>();
    GetName_GetInfo2();
}

void ShowPropInfo::update() { CheckLerp(); }

void ShowPropInfo::GetName_GetInfo2() {
    Sys_Tool row;
    if (!earth_sql::GetToolInfo(GetToolInfo.st_gu_id, row)) return;
    if (engine::Text* name = Name.get()) name->text = row.st_name;
    if (engine::Text* info = Info_2.get()) info->text = row.st_desc;
}

void ShowPropInfo::CheckLerp() {
    engine::Camera* camera = PropCamemra.get();
    const lerp_move_ani_public* slide = lerp_.get();
    const bool open = slide && slide->go_move;
    // Switched before the early return, so that closing the panel also turns the camera off.
    if (camera) camera->setEnabled(open);
    if (!open) return;
    // The tool keeps draining on the field: read its record as it is now.
    for (const Member_Farm_Tool& held : earth_sql::pubMemberFarmTool)
        if (held.gu_id == GetToolInfo.gu_id) GetToolInfo = held;
    // If the list no longer has the tool, the last record read is used. An empty result leaves the
    // label's text as it was.
    const std::string text = remaining(GetToolInfo);
    if (engine::Text* shown = ShowInfo.get(); shown && !text.empty()) shown->text = text;
}

void ShowPropInfo::bind(engine::TypeBuilder<ShowPropInfo>& type) {
    type.field("PropCamemra", &ShowPropInfo::PropCamemra)
        .field("ShowInfo", &ShowPropInfo::ShowInfo)
        .field("Info_2", &ShowPropInfo::Info_2)
        .field("Name", &ShowPropInfo::Name)
        .field("lerp_", &ShowPropInfo::lerp_)
        .method("GetName_GetInfo2", &ShowPropInfo::GetName_GetInfo2)
        .method("CheckLerp", &ShowPropInfo::CheckLerp);
}
