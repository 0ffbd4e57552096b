/*
 * Keeps ids instead of pointers and searches the list on each call, so changes to the list leave
 * no stale pointer stored here.
 */
#include "farm/ToolInfo.h"

#include "state/earth_sql.h"

std::optional<Guid> ToolInfo::MumuInfo;
std::optional<Guid> ToolInfo::RainrainInfo;

namespace {

Member_Farm_Tool* find(const std::optional<Guid>& id) {
    if (!id) return nullptr;
    for (Member_Farm_Tool& tool : earth_sql::pubMemberFarmTool)
        if (tool.gu_id == *id) return &tool;
    return nullptr;
}

}  // namespace

Member_Farm_Tool* ToolInfo::mumu() { return find(MumuInfo); }
Member_Farm_Tool* ToolInfo::rainrain() { return find(RainrainInfo); }

void ToolInfo::reset() {
    MumuInfo.reset();
    RainrainInfo.reset();
}
