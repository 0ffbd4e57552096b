/*
 * Keeps the raid and battle side of the player's records and turns weighted draws over the tool
 * catalogue into prizes. Each change is made first in the lists of earth_sql, and where it must
 * reach the server the list is then handed to HubContext::link(). Draws work on a filtered pool
 * and a weight list built side by side, so an index drawn by RewardDraws picks the tool too. Hit
 * points and plot losses change in memory only, without an upload from here.
 */
#include "state/earth_sql_battle.h"

#include "model/Member_DataInfo.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/Sys_Tool.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/PlotFields.h"
#include "state/RewardDraws.h"
#include "state/Shop.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/ports/gift_sprite_changePort.h"

namespace {

constexpr std::int32_t kCapsuleSource = 2;
constexpr std::int32_t kBattleSource = 6;

// A '6' counts only when its first occurrence lies after the first character: "16" and "2,6" are
// in the pool, "6" and "61" are not.
bool inBattlePool(const std::string& index) {
    const auto six = index.find('6');
    return six != std::string::npos && six > 0;
}

Guid parsed(const std::string& text) {
    Guid g;
    Guid::parse(text, g);
    return g;
}

}  // namespace

// Splits the raid list in two by comparing GUIDs as text, so raidGuid must be written the way
// toString() writes it.
void earth_sql_battle::deleteRaids(const std::string& raidGuid) {
    std::vector<Member_Farm_Event> removed, kept;
    for (Member_Farm_Event& raid : earth_sql::pubmemberFarmEvent)
        (raid.gu_id.toString() == raidGuid ? removed : kept).push_back(std::move(raid));
    // The loop has moved the records out, so the list must be replaced before anything reads it
    // again.
    earth_sql::pubmemberFarmEvent = std::move(kept);
    HubContext::link().DelMemberFarmEvent(removed);
}

void earth_sql_battle::delete_event() { deleteRaids(earth_sql::event_guid); }

void earth_sql_battle::delete_event_in_map(const std::string& raidGuid) { deleteRaids(raidGuid); }

void earth_sql_battle::battle_elf_hp_reduce(float damage) {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    // The result is not clamped: 30 points less 12.5 leave 17.5, and damage above what is left
    // gives a negative value. The record and nubu_hp get the same number, so they stay in step.
    const float hp = FloatText::toFloat(m->mm_hp) - damage;
    m->mm_hp = FloatText::toDecimal(hp);
    earth_sql::nubu_hp = hp;
}

void earth_sql_battle::battle_bug_steal_crop(const PlotFields& battlePlot) {
    for (Member_Farm_Land& land : earth_sql::pubMemberFarmLand) {
        // The plot number is matched together with the current farm, so a plot of the same number
        // on another farm is left alone.
        if (land.mfl_no == battlePlot.number && land.mf_gu_id.toString() == earth_sql::mf_gu_id) {
            land.mfl_bug_loss = battlePlot.bug_loss;
            return;
        }
    }
}

void earth_sql_battle::Get_tool_data() {
    std::vector<Sys_Tool> tools, pool;
    if (!HubContext::sysTools(tools)) return;
    std::vector<std::int32_t> weights;
    for (const Sys_Tool& t : tools) {
        // A '2' anywhere in the index admits the tool, so "2" and "12" both qualify.
        if (t.st_random_index.find('2') == std::string::npos) continue;
        pool.push_back(t);
        weights.push_back(t.st_random_weight);
    }
    const int winner = RewardDraws::capsule(weights, HubContext::random());
    // A negative index means nothing was drawn; the display is then left untouched.
    if (winner < 0) return;
    const Sys_Tool& prize = pool[static_cast<std::size_t>(winner)];
    if (auto* display = HubContext::portOn<gift_sprite_changePort>("prop_get_manager"))
        display->change_spr(prize.st_code, prize.st_name, prize.st_desc, static_cast<std::int32_t>(pool.size()),
                            prize.st_save_location);
}

void earth_sql_battle::get_prop(const std::string& propCode) {
    const std::string prop = HubContext::toolGuidOfCode(propCode);
    Shop::addProps(earth_sql::pubMemberTool, parsed(prop), 1, kCapsuleSource, parsed(earth_sql::mbr_gu_id));
    HubContext::link().WriteMemberTool(earth_sql::pubMemberTool);
    HubContext::link().WriteMemberData();
    // The gift time is set before the farm list is sent, so this upload already carries it.
    // Without a current farm the list still goes out, unchanged.
    if (Member_Farm* farm = HubContext::currentFarm()) farm->mf_gift_time = HubContext::now();
    HubContext::link().WriteMemberFarm(earth_sql::pubMemberFarm);
}

std::vector<std::string> earth_sql_battle::battle_get() {
    std::vector<Sys_Tool> tools;
    std::vector<std::string> codes;
    std::vector<std::int32_t> weights;
    // When the catalogue cannot be read, both lists stay empty and the draws below run on no
    // weights.
    if (HubContext::sysTools(tools)) {
        for (const Sys_Tool& t : tools) {
            if (!inBattlePool(t.st_random_index)) continue;
            codes.push_back(t.st_code);
            weights.push_back(t.st_random_weight);
        }
    }
    std::vector<std::string> prizes;
    const int n = RewardDraws::battlePrizeCount(HubContext::random());
    for (int i = 0; i < n; ++i) {
        const int w = RewardDraws::battlePrize(weights, HubContext::random());
        // A draw without a winner is skipped, not repeated, so the result can hold fewer than n
        // codes.
        if (w >= 0) prizes.push_back(codes[static_cast<std::size_t>(w)]);
    }
    return prizes;
}

void earth_sql_battle::battle_update_coin(std::int32_t coin) {
    HubContext::member().mbr_farm_coin += coin;
    HubContext::link().WriteMemberData();
}

void earth_sql_battle::battle_get_prop(const std::string& propName, std::int32_t count) {
    std::string prop;
    // st_name and st_gu are parallel arrays, filled by load_ss_info or loadss_battle, one of which
    // must have run before. The loop stops at the shorter one, and the first tool of that name
    // wins.
    for (std::size_t i = 0; i < earth_sql::st_name.size() && i < earth_sql::st_gu.size(); ++i) {
        if (earth_sql::st_name[i] == propName) {
            prop = earth_sql::st_gu[i];
            break;
        }
    }
    Shop::addProps(earth_sql::pubMemberTool, parsed(prop), count, kBattleSource, HubContext::member().gu_id);
    HubContext::link().WriteMemberTool(earth_sql::pubMemberTool);
}
