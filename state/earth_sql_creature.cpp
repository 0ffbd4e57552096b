/*
 * Applies the creature rules to the player's records: a method fetches the creature from
 * HubContext, lets CreatureDecay, CreatureEffort, CreatureLevel or FruitStore work out the change,
 * and stores the result in the lists of earth_sql. Changes to needs, intimacy and kind are
 * followed by an upload of the whole mascot list, while a feed and a pest kill leave that list
 * unsent. Both deaths, by hunger and by a pest, record their cause on the device and then spoil
 * the fruit through NubuDeadLostFruit. Catalogue questions about a kind go through kind(), which
 * reads the local database.
 */
#include "state/earth_sql_creature.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "model/LocalDatabase.h"
#include "model/Member_DataInfo.h"
#include "model/SQLitePlainConnection.h"
#include "model/Sys_Seed.h"
#include "model/TableMapper.h"
#include "state/CreatureEffort.h"
#include "state/CreatureLevel.h"
#include "state/FloatText.h"
#include "state/FruitStore.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_upload.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/ports/UI_NewNubuTipPort.h"
#include "state/ports/earth_info_conPort.h"
#include "state/ports/nubu_go_out_managerPort.h"
#include "state/ports/nubu_warningPort.h"

namespace {

// The hub keeps the player's id as text, so it is parsed at each call and follows a change of
// player.
Guid ownerGuid() {
    Guid g;
    Guid::parse(earth_sql::mbr_gu_id, g);
    return g;
}

}  // namespace

CreatureDecay& earth_sql_creature::decay() {
    // One instance for the whole process, built at the first call, so whatever it remembers lasts
    // between decay runs.
    static CreatureDecay instance;
    return instance;
}

void earth_sql_creature::check_str_auto_reduce() {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    const CreatureDecay::Result r =
        decay().apply(*m, HubContext::now(), earth_sql::staunchPow, HubContext::tutorialDone());
    if (r.starved) {
        // The record is loaded, changed in one field and stored whole, which keeps the other
        // values on the device.
        LocalInfo info = earth_sql::LoadLoacalInfo();
        info.CauseOfDeath = "餓死";
        earth_sql::ChangeLocalInfo(info);
        earth_sql::InsUI("ui/DeadMessageByStarve");
        NubuDeadLostFruit();
    }
    // Sent after every run, starved or not, so the server gets the decayed values as well as a
    // death.
    HubContext::link().WriteMemberMascot(earth_sql::pubMemberMascot);
}

// The satiety cost is charged in every mode, and first. Modes 2 and 3 then need both a current
// farm and the gauge; if either is missing, the farm work is skipped but the cost stays and is
// uploaded.
void earth_sql_creature::reduce_nubu_energy(float amount, int mode) {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    CreatureEffort::satietyCost(*m, amount);
    if (mode == 2 || mode == 3) {
        auto* gauge = HubContext::portOn<earth_info_conPort>("earth_info");
        Member_Farm* farm = HubContext::currentFarm();
        if (farm && gauge) {
            if (mode == 2) {
                CreatureEffort::water(*m, *farm, gauge->real_water());
            } else {
                CreatureEffort::fertilise(*m, *farm, gauge->real_muck());
            }
            // Refreshed after the farm work so that the gauge shows the new state.
            gauge->update_info();
        }
    }
    // The sign shows the carried stocks, which watering or fertilising may just have changed, so
    // it is set after them.
    if (auto* sign = HubContext::portOn<nubu_warningPort>("nubu_wearing")) {
        sign->setWater(m->mm_save_water);
        sign->setMuck(m->mm_save_muck);
    }
    HubContext::link().WriteMemberMascot(earth_sql::pubMemberMascot);
}

void earth_sql_creature::change_map_reduce_str(const std::string& targetArea) {
    // The first three characters of a map code name its area: "ABC012" gives "ABC". The target is
    // passed on uncut, so it must already be an area code. Mode 0 charges satiety without any farm
    // work.
    const std::string from = earth_sql::nowMapCode.substr(0, 3);
    reduce_nubu_energy(CreatureEffort::travelAmount(from, targetArea), 0);
}

double earth_sql_creature::GetDistance(double lat1, double lon1, double lat2, double lon2) {
    return CreatureEffort::GetDistance(lat1, lon1, lat2, lon2);
}

void earth_sql_creature::NubuDeadLostFruit() {
    const std::vector<Member_Harvest> removed = FruitStore::spoil(earth_sql::pubMemberHarvest);
    // The rows taken out are deleted on the server by name, since the list written next no longer
    // holds them.
    if (!removed.empty()) HubContext::link().DelMemberHarvest(removed);
    HubContext::link().WriteMemberHarvest(earth_sql::pubMemberHarvest);
}

void earth_sql_creature::NubuKilledByBug() {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    m->mm_hp = Decimal::fromInt(0);
    m->mm_dead_time = HubContext::now();
    // nubu_hp is the hub's own copy of the hit points and must drop to zero together with the
    // record.
    earth_sql::nubu_hp = 0;
    LocalInfo info = earth_sql::LoadLoacalInfo();
    info.CauseOfDeath = "他殺";
    earth_sql::ChangeLocalInfo(info);
    NubuDeadLostFruit();
}

void earth_sql_creature::update_belly(const std::string& seedCode, std::int32_t count) {
    FruitStore::store(earth_sql::pubMemberHarvest, seedCode, count, ownerGuid(), HubContext::now());
    // The fruit is in the list at once, but its upload is left to the delayed path instead of
    // being sent for each change.
    earth_sql_upload::markDirty(1.5f);
}

bool earth_sql_creature::BellyHaveSpace() {
    const Member_Mascot* m = HubContext::creature();
    // Without a creature there is no belly, so the answer is false.
    return m && FruitStore::hasSpace(earth_sql::pubMemberHarvest, m->mm_capacity);
}

float earth_sql_creature::get_intimate() {
    const Member_Mascot* m = HubContext::creature();
    // Rounded to two decimals while still a decimal, so 12.345 reads as 12.35 before it becomes a
    // float; 0 without a creature.
    return m ? FloatText::toFloat(m->mm_intimate.roundedHalfAwayFromZero(2)) : 0.0f;
}

void earth_sql_creature::update_intimate(float intimacy) {
    Member_Mascot* m = HubContext::creature();
    // Once intimacy has reached 100 it is final: later calls, even with a lower value, change and
    // send nothing.
    if (!m || FloatText::toFloat(m->mm_intimate) >= 100) return;
    // The argument is the new total, not an increment: 42.5 is stored as 42.5, and 130 is cut to
    // 100.
    m->mm_intimate = FloatText::twoDecimals(intimacy < 100 ? intimacy : 100.0f);
    HubContext::link().WriteMemberMascot(earth_sql::pubMemberMascot);
}

// Without a creature the three outputs keep the caller's values, so set them beforehand. Hit
// points and satiety are rounded to whole numbers (49.5 gives 50); vitality is a tenth of the
// stored one (85 gives 8.5).
void earth_sql_creature::get_mascot_inf_for_eat(std::int32_t& hp, std::int32_t& satiety, float& vitality) {
    const Member_Mascot* m = HubContext::creature();
    if (!m) return;
    hp = FloatText::wholeHalfAwayFromZero(FloatText::toFloat(m->mm_hp));
    satiety = FloatText::wholeHalfAwayFromZero(FloatText::toFloat(m->mm_str));
    vitality = static_cast<float>(m->mm_vit) * 0.1f;
}

// Matches the display name, not the seed code. On false, feed is left as it was.
bool earth_sql_creature::get_fruit_feed_value(const std::string& fruitName, std::int32_t& feed) {
    std::vector<Sys_Seed> seeds;
    if (!HubContext::sysSeeds(seeds)) return false;
    for (const Sys_Seed& seed : seeds) {
        if (seed.ss_name == fruitName) {
            feed = seed.ss_feed;
            return true;
        }
    }
    return false;
}

std::int32_t earth_sql_creature::living_fruit_count(const std::string& fruitCode) {
    // Returns the count of the first living row with this code and does not add up rows; spoiled
    // rows of the same fruit are passed over.
    for (const Member_Harvest& row : earth_sql::pubMemberHarvest)
        if (row.mh_dead == 0 && row.mh_code == fruitCode) return row.mh_count;
    return 0;
}

bool earth_sql_creature::reduce_fruit_count_feed(const std::string& fruitCode, std::int32_t eaten, std::int32_t satiety,
                                                 float hp) {
    auto row = std::find_if(earth_sql::pubMemberHarvest.begin(), earth_sql::pubMemberHarvest.end(),
                            [&](const Member_Harvest& r) { return r.mh_dead == 0 && r.mh_code == fruitCode; });
    Member_Mascot* m = HubContext::creature();
    // Every check comes before the first change, so a refusal leaves both records whole. The end
    // test must precede the read of the row, and a negative amount is refused because subtracting
    // it would add fruit.
    if (!m || eaten < 0 || row == earth_sql::pubMemberHarvest.end() || row->mh_count < eaten) return false;
    // Eating all of it, say 3 of 3, leaves the row in the list with a count of 0. Satiety and
    // health are then set as new totals, not added, and nothing is uploaded here.
    row->mh_count -= eaten;
    m->mm_str = Decimal::fromInt(satiety);
    m->mm_hp = FloatText::toDecimal(hp);
    return true;
}

// The statement must hold exactly one placeholder, which is bound to the player's id. Errors are
// logged and not returned, so the caller cannot tell whether the table changed.
void earth_sql_creature::runOnTable(const std::string& sql) {
    std::string error;
    if (!earth_sql::data_open_check(error)) {
        engine::Log::error("local database: " + error);
        return;
    }
    if (SQLiteConnection* db = earth_sql::data().connection()) {
        if (!db->execute(sql, {SQLiteValue(earth_sql::mbr_gu_id)}, error))
            engine::Log::error("local database: " + error);
    }
    // Reached after a failed statement too, so the plain connection does not stay open.
    earth_sql::colse_data();
}

void earth_sql_creature::reset_intimate() {
    runOnTable("update Member_Mascot set mm_intimate = 0 where mbr_gu_id = ?");
}

void earth_sql_creature::reduce_elf_eat() {
    runOnTable("update Member_Mascot set mm_hp = 90, mm_str = 0 where mbr_gu_id = ?");
}

std::int32_t earth_sql_creature::ExeJudge(std::int32_t level) { return CreatureLevel::ExeJudge(level); }

std::int32_t earth_sql_creature::NubuLV() {
    const Member_Mascot* m = HubContext::creature();
    // Without a creature the level is worked out from 0 experience.
    return CreatureLevel::NubuLV(m ? m->mm_exe : 0);
}

std::int32_t earth_sql_creature::NubuLV(std::int32_t& rest, std::int32_t& next) {
    const Member_Mascot* m = HubContext::creature();
    return CreatureLevel::NubuLV(m ? m->mm_exe : 0, rest, next);
}

// Both outputs keep the caller's values when there is no creature.
void earth_sql_creature::check_save_water_muck(std::int32_t& water, std::int32_t& muck) {
    if (const Member_Mascot* m = HubContext::creature()) {
        water = m->mm_save_water;
        muck = m->mm_save_muck;
    }
}

bool earth_sql_creature::orderErrand(std::int32_t mission) {
    auto* errands = HubContext::portOn<nubu_go_out_managerPort>("elf_v7_3d");
    const Member_Mascot* m = HubContext::creature();
    // One errand at a time: an errand under way refuses the new one. In a scene without the errand
    // manager that test is skipped and only the creature is required.
    if (!m || (errands && errands->HaveMission())) return false;
    Member_Mascot_Event e = CreatureLevel::errand(mission, *m, ownerGuid(), HubContext::now(), HubContext::random());
    // The braces copy the event for the upload, so it must come before the move into the list,
    // which empties e.
    HubContext::link().WriteMemberMascotEvent({e});
    earth_sql::pubMemberMascotEvent.push_back(std::move(e));
    return true;
}

bool earth_sql_creature::order_go_find_water() { return orderErrand(1); }

bool earth_sql_creature::order_go_find_muck() { return orderErrand(2); }

void earth_sql_creature::getNewNubu() {
    Member_Mascot* m = HubContext::creature();
    std::vector<Sys_Mascot> kinds;
    if (!m || !HubContext::sysMascots(kinds)) return;
    const int index = CreatureLevel::newCreature(*m, kinds, HubContext::random());
    // A negative index means no kind was chosen; neither the card nor the upload follows.
    if (index < 0) return;
    // The card is only for show: if its panel or component is missing, the new creature is still
    // uploaded.
    if (engine::GameObject* card = earth_sql::InsUI("ui/UI_NewNubuTip", true)) {
        if (auto* tip = card->getComponent<UI_NewNubuTipPort>()) tip->setMascot(kinds[static_cast<std::size_t>(index)]);
    }
    HubContext::link().WriteMemberMascot(earth_sql::pubMemberMascot);
}

// An unknown code and a failed query both give an empty result; only the failure is logged.
std::optional<Sys_Mascot> earth_sql_creature::kind(const std::string& code) {
    std::string error;
    LocalDatabase& db = earth_sql::database();
    std::vector<Sys_Mascot> rows;
    // The keyed connection is opened only when absent, and the order of the tests guarantees that
    // the query runs on an open one.
    if ((!db.GetSQLitecon() && !db.open(error)) ||
        !TableMapper::query(*db.GetSQLitecon(), "select * from Sys_Mascot where (sm_code = ?)", {SQLiteValue(code)},
                            rows, error)) {
        engine::Log::error("local database: " + error);
        return std::nullopt;
    }
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

std::int32_t earth_sql_creature::GetSleepProbability(const std::string& code) {
    auto k = kind(code);
    // A kind that cannot be read counts as probability 0, the same as a stored 0.
    return k ? k->sm_sleep_probability : 0;
}

std::optional<Sys_Mascot> earth_sql_creature::GetSysMascot() {
    const Member_Mascot* m = HubContext::creature();
    return m ? kind(m->mm_code) : std::nullopt;
}

std::string earth_sql_creature::GetStyle(const std::string& code) {
    auto k = kind(code);
    return k ? k->sm_style : std::string();
}
