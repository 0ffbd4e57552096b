/*
 * Timed farm tools live as rows of earth_sql::pubMemberFarmTool; the code here adds rows, steps
 * the lamp's row and shows running ones on the farm display. Placing a tool drives the rest: the
 * new row is sent and stored, then the lamp step runs and the display slot gets its end time. Rows
 * name a prop by GUID while display slots go by a name built from its code, so the hub's paired
 * lists st_gu and st_code translate between the two.
 */
#include "state/earth_sql_tools.h"

#include <algorithm>
#include <vector>

#include "model/Member_Farm.h"
#include "model/Member_Farm_Tool.h"
#include "model/Sys_Tool.h"
#include "state/FarmTools.h"
#include "state/HubContext.h"
#include "state/Planting.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/ports/earth_info_conPort.h"
#include "state/ports/s_prop_openPort.h"

namespace {

// The code of a prop GUID from the hub's entries; empty when none.
std::string codeOf(const std::string& propGuid) {
    // The two lists are read as pairs by index, so the loop stops at the end of the shorter one.
    // If a GUID is listed twice, the first entry wins.
    for (std::size_t i = 0; i < earth_sql::st_gu.size() && i < earth_sql::st_code.size(); ++i) {
        if (earth_sql::st_gu[i] == propGuid) return earth_sql::st_code[i];
    }
    return {};
}

}  // namespace

std::string earth_sql_tools::name_change(const std::string& code) { return FarmTools::name_change(code); }

// Also false when the catalogue can't be read. Each false return comes before the write and the
// push_back, so no tool is sent or stored. The stock isn't touched here; reduce_tool takes the
// prop separately.
bool earth_sql_tools::write_tool_time(const std::string& propGuid) {
    std::vector<Sys_Tool> tools;
    if (!HubContext::sysTools(tools)) return false;
    auto row =
        std::find_if(tools.begin(), tools.end(), [&](const Sys_Tool& t) { return t.gu_id.toString() == propGuid; });
    if (row == tools.end()) return false;
    const DateTime now = HubContext::now();
    if (FarmTools::hasTool(earth_sql::pubMemberFarmTool, earth_sql::mf_gu_id, propGuid, now)) return false;
    Member_Farm_Tool tool = FarmTools::place(earth_sql::mf_gu_id, propGuid, row->st_value, now);
    HubContext::link().WriteMemberFarmTool({tool});
    // Copied before the move below, because the tool's fields can't be relied on afterwards, and
    // the lamp step may erase rows from the list before the slot needs this time.
    const DateTime end = tool.mft_end_time;
    earth_sql::pubMemberFarmTool.push_back(std::move(tool));
    check_light_prop_v2();
    stgu_to_st_name(propGuid, end);
    return true;
}

void earth_sql_tools::reduce_tool(const std::string& propCode) {
    // Stock is looked up by GUID, so the code is translated first. The whole stock list is then
    // sent, not just one row.
    FarmTools::takeOne(earth_sql::pubMemberTool, HubContext::toolGuidOfCode(propCode, true));
    HubContext::link().WriteMemberTool(earth_sql::pubMemberTool);
}

void earth_sql_tools::check_light_prop_v2() {
    std::vector<std::string> lamps;
    for (std::size_t i = 0; i < earth_sql::st_code.size() && i < earth_sql::st_gu.size(); ++i) {
        const std::string& code = earth_sql::st_code[i];
        if (code.size() >= 6 && code.rfind("prop_8", 0) == 0) lamps.push_back(earth_sql::st_gu[i]);
    }
    // The result points into pubMemberFarmTool itself, so it holds only until that list grows or
    // shrinks.
    Member_Farm_Tool* lamp = FarmTools::findLamp(earth_sql::pubMemberFarmTool, earth_sql::mf_gu_id, lamps);
    Member_Farm* farm = HubContext::currentFarm();
    if (!lamp || !farm) return;
    // With the "earth_info" panel present its three live values are used. Without it both water
    // values come from the farm's stored mf_water, and reduce_water keeps its default.
    FarmTools::Gauge gauge;
    if (auto* info = HubContext::portOn<earth_info_conPort>("earth_info")) {
        gauge.real_water = info->real_water();
        gauge.water_value = info->water_value();
        gauge.reduce_water = info->reduce_water();
    } else {
        gauge.real_water = gauge.water_value = static_cast<float>(farm->mf_water);
    }
    gauge.planted = Planting::crops(HubContext::plotObjects());
    switch (FarmTools::sunLamp(*farm, *lamp, gauge, HubContext::now())) {
        case FarmTools::LampStep::Expired: {
            // The row is copied first because the erase shifts later rows into the place lamp
            // points at, and the server call still needs the removed one. The pointer difference
            // is the row's index: a lamp in the third row gives 2.
            const Member_Farm_Tool gone = *lamp;
            auto& list = earth_sql::pubMemberFarmTool;
            list.erase(list.begin() + (lamp - list.data()));
            HubContext::link().DelMemberFarmTool({gone});
            break;
        }
        case FarmTools::LampStep::Running:
            HubContext::link().WriteMemberFarmTool({*lamp});
            break;
        case FarmTools::LampStep::None:
            break;
    }
}

// Shows the tools still running on the current farm; one that ends exactly now counts as over.
// Slots are only switched on here, none is hidden.
void earth_sql_tools::check_farm_tool_status() {
    auto* display = HubContext::portOn<s_prop_openPort>("Game_manager");
    if (!display) return;
    const DateTime now = HubContext::now();
    for (const Member_Farm_Tool& tool : earth_sql::pubMemberFarmTool) {
        if (tool.mf_gu_id.toString() != earth_sql::mf_gu_id || !(tool.mft_end_time > now)) continue;
        const std::string prop = tool.st_gu_id.toString();
        const int slot = display->slotOf("s_" + FarmTools::name_change(codeOf(prop)));
        if (slot < 0) continue;
        display->setPropGu(slot, prop);
        display->setPropTime(slot, tool.mft_end_time);
        display->showSlot(slot);
    }
}

// Sets the end time alone: showSlot isn't called, unlike in check_farm_tool_status. A prop without
// a slot is ignored.
void earth_sql_tools::stgu_to_st_name(const std::string& propGuid, const DateTime& end) {
    auto* display = HubContext::portOn<s_prop_openPort>("Game_manager");
    if (!display) return;
    const int slot = display->slotOf("s_" + FarmTools::name_change(codeOf(propGuid)));
    if (slot >= 0) display->setPropTime(slot, end);
}
