/*
 * Places tools on the current farm and spawns their creatures, both working from the shared list
 * earth_sql::pubMemberFarmTool. CheckTool appends a record to that list, notes its id in ToolInfo
 * and uploads the list, but spawns nothing itself. On start the list is read back to refill
 * ToolInfo and call the Ins methods, which also are bound by name. codeOf links the two sides,
 * turning a record's prop id into the code that both compare.
 */
#include "farm/NewFarmToolCheck.h"

#include <algorithm>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "farm/ToolInfo.h"
#include "model/Sys_Tool.h"
#include "state/HubContext.h"
#include "state/NewGuid.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"

namespace {

// The two water tools count as one kind: they share ToolInfo::RainrainInfo and the creature slot
// RainrainPro.
bool isWater(const std::string& code) {
    return code == NewFarmToolCheck::kRainrain || code == NewFarmToolCheck::kDirtydirty;
}

std::vector<std::string> codesOnCurrentFarm() {
    std::vector<std::string> codes;
    for (const Member_Farm_Tool& tool : earth_sql::pubMemberFarmTool)
        if (tool.mf_gu_id.toString() == earth_sql::mf_gu_id) codes.push_back(NewFarmToolCheck::codeOf(tool.st_gu_id));
    return codes;
}

}  // namespace

std::string NewFarmToolCheck::codeOf(const Guid& toolGuid) {
    const std::string id = toolGuid.toString();
    // st_gu and st_code are parallel lists, entry i of one belonging to entry i of the other;
    // testing both sizes keeps the index valid if their lengths differ.
    for (std::size_t i = 0; i < earth_sql::st_gu.size() && i < earth_sql::st_code.size(); ++i)
        if (earth_sql::st_gu[i] == id) return earth_sql::st_code[i];
    return {};
}

// Every refusal returns before the list or ToolInfo is touched, so a refused call changes nothing.
bool NewFarmToolCheck::CheckTool(const std::string& code) {
    const std::vector<std::string> held = codesOnCurrentFarm();
    auto holds = [&](const std::string& c) { return std::find(held.begin(), held.end(), c) != held.end(); };
    // With prop_15 on the farm, prop_16 is refused here, although holds(code) alone would let it
    // pass.
    if (isWater(code) && (holds(kRainrain) || holds(kDirtydirty))) return true;
    if (holds(code)) return true;
    auto known = std::find(earth_sql::st_code.begin(), earth_sql::st_code.end(), code);
    if (known == earth_sql::st_code.end()) return true;
    const std::size_t index = static_cast<std::size_t>(known - earth_sql::st_code.begin());
    if (index >= earth_sql::st_gu.size()) return true;
    Sys_Tool row;
    Guid farm;
    if (!earth_sql::Sys_check(earth_sql::st_gu[index], row) || !Guid::parse(earth_sql::mf_gu_id, farm)) return true;

    Member_Farm_Tool tool;
    tool.gu_id = NewGuid::make();
    tool.mf_gu_id = farm;
    tool.st_gu_id = row.gu_id;
    tool.mft_start_time = HubContext::now();
    // Any other known code is still placed, with neither reservoir set here and ToolInfo left as
    // it was.
    if (code == kMumu) {
        tool.mft_muck = Decimal::fromInt(row.st_value);
        ToolInfo::MumuInfo = tool.gu_id;
    } else if (isWater(code)) {
        tool.mft_water = Decimal::fromInt(row.st_value);
        ToolInfo::RainrainInfo = tool.gu_id;
    }
    earth_sql::pubMemberFarmTool.push_back(tool);
    // The whole list is passed on, not just the new record, so the append has to come first.
    HubContext::link().WriteMemberFarmTool(earth_sql::pubMemberFarmTool);
    return false;
}

void NewFarmToolCheck::start() {
    // ToolInfo is static and outlives this component; without the reset, ids from an earlier farm
    // would remain when this one has no such tool.
    ToolInfo::reset();
    for (const Member_Farm_Tool& tool : earth_sql::pubMemberFarmTool) {
        // The list can hold tools of other farms, which must not get a creature here.
        if (tool.mf_gu_id.toString() != earth_sql::mf_gu_id) continue;
        const std::string code = codeOf(tool.st_gu_id);
        if (code == kMumu) {
            ToolInfo::MumuInfo = tool.gu_id;
            InsMumu();
        } else if (code == kRainrain) {
            ToolInfo::RainrainInfo = tool.gu_id;
            InsRainrain();
        } else if (code == kDirtydirty) {
            ToolInfo::RainrainInfo = tool.gu_id;
            InsDirtydirty();
        }
    }
}

void NewFarmToolCheck::InsMumu() { create(mumuPro, "prop/MumuPro"); }
void NewFarmToolCheck::InsRainrain() { create(RainrainPro, "prop/RainrainPro"); }
void NewFarmToolCheck::InsDirtydirty() { create(RainrainPro, "prop/DirtydirtyPro"); }

void NewFarmToolCheck::create(engine::Ref<engine::GameObject>& slot, const char* resource) {
    // A filled slot means the creature exists, so repeated calls add no second one; this also
    // keeps the two water creatures from appearing together.
    if (slot) return;
    auto prefab = engine::Resources::load<engine::Prefab>(resource);
    if (!prefab) return;
    engine::GameObject* field = engine::GameObject::find("notian_dry");
    if (!field) field = engine::GameObject::find("notian_wet");
    engine::GameObject* creature = engine::instantiate(*prefab);
    if (!creature) return;
    // With neither field object in the scene, the creature keeps the position it was created with.
    if (field) creature->transform()->setPosition(field->transform()->position());
    slot = creature;
}

void NewFarmToolCheck::bind(engine::TypeBuilder<NewFarmToolCheck>& type) {
    type.field("mumuPro", &NewFarmToolCheck::mumuPro)
        .field("RainrainPro", &NewFarmToolCheck::RainrainPro)
        .method("InsMumu", &NewFarmToolCheck::InsMumu)
        .method("InsRainrain", &NewFarmToolCheck::InsRainrain)
        .method("InsDirtydirty", &NewFarmToolCheck::InsDirtydirty);
}
