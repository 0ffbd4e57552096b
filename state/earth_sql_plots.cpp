/*
 * Binds the plot rules of Planting and SoilDryness to the hub's shared state: the in-memory farm,
 * plot, seed and event lists, the current farm's mf_gu_id and the hub's clock. Changes are made in
 * memory first, and the plot methods that need sending then call markDirty with a delay. Seed
 * stock takes another way out: it goes straight through WriteMemberSeed, and only once the
 * tutorial is done.
 */
#include "state/earth_sql_plots.h"

#include <vector>

#include "model/Member_DataInfo.h"
#include "model/Member_Farm.h"
#include "model/Sys_Seed.h"
#include "state/HubContext.h"
#include "state/Planting.h"
#include "state/PlotFields.h"
#include "state/SoilDryness.h"
#include "state/earth_sql.h"
#include "state/earth_sql_upload.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/ports/earth_info_conPort.h"

namespace {

// Creates the list on first use, because the shared pointer may still be null when the first seed
// is planted or given.
std::vector<Member_Seed>& seeds() {
    if (!earth_sql::pubMemberSeeds) earth_sql::pubMemberSeeds = std::make_shared<std::vector<Member_Seed>>();
    return *earth_sql::pubMemberSeeds;
}

}  // namespace

std::int32_t earth_sql_plots::seed_count_update(const std::string& seedCode) {
    std::vector<Sys_Seed> catalogue;
    if (!HubContext::sysSeeds(catalogue)) return -1;
    const std::int32_t remaining = Planting::takeSeed(seeds(), catalogue, seedCode);
    // A negative result leaves before experience, cost or upload are touched, so a failed planting
    // changes nothing here.
    if (remaining < 0) return remaining;
    // During the tutorial the seed still leaves the stock in memory, but it is neither uploaded
    // nor rewarded with experience.
    if (HubContext::tutorialDone()) {
        HubContext::link().WriteMemberSeed(seeds());
        HubContext::member().mbr_exe += 1;
    }
    // The stock now differs from what was saved; the send time is set one second ahead, so a clock
    // of 20.0 gives 21.0.
    earth_sql::save_seedOK = false;
    earth_sql::sendToPhotonSeed = HubContext::clock() + 1.0f;
    if (Member_Farm* farm = HubContext::currentFarm()) Planting::plantingCost(*farm);
    if (auto* gauge = HubContext::portOn<earth_info_conPort>("earth_info")) gauge->update_info();
    return remaining;
}

void earth_sql_plots::earth_savedata(PlotFields& plot) {
    Planting::store(earth_sql::pubMemberFarmLand, earth_sql::mf_gu_id, plot);
    // A much shorter delay than the 1.5 used when a plot is cleared.
    earth_sql_upload::markDirty(0.1f);
    Planting::scheduleRaid(earth_sql::pubmemberFarmEvent, earth_sql::mf_gu_id, earth_sql::bug_count, plot.end_time,
                           HubContext::now(), HubContext::random());
}

void earth_sql_plots::earth_load_data(PlotFields& plot) {
    Planting::load(earth_sql::pubMemberFarmLand, earth_sql::mf_gu_id, plot);
}

void earth_sql_plots::earth_update_endTime(PlotFields& plot) {
    Planting::loadEndTime(earth_sql::pubMemberFarmLand, earth_sql::mf_gu_id, plot);
}

void earth_sql_plots::earth_data_clear(const PlotFields& plot) {
    Planting::clear(earth_sql::pubMemberFarmLand, earth_sql::mf_gu_id, plot.number);
    earth_sql_upload::markDirty(1.5f);
}

// Raises the creature's own mm_exe, not the member's mbr_exe that planting raises. Without a
// creature the amount is dropped.
void earth_sql_plots::update_exe(std::int32_t amount) {
    if (Member_Mascot* m = HubContext::creature()) m->mm_exe += amount;
    earth_sql_upload::markDirty(1.5f);
}

std::int32_t earth_sql_plots::earth_crop() { return Planting::crops(HubContext::plotObjects()); }

// The first row with the code wins. On false the four outputs keep whatever the caller had in
// them.
bool earth_sql_plots::get_seed_info(const std::string& seedCode, std::int32_t& grow, std::int32_t& harvest,
                                    std::int32_t& wither, std::string& name) {
    std::vector<Sys_Seed> catalogue;
    if (!HubContext::sysSeeds(catalogue)) return false;
    for (const Sys_Seed& seed : catalogue) {
        if (seed.ss_code != seedCode) continue;
        grow = seed.ss_grow_length;
        harvest = seed.ss_harvest_length;
        wither = seed.ss_wither_length;
        name = seed.ss_name;
        return true;
    }
    return false;
}

void earth_sql_plots::seedGift() {
    std::vector<Sys_Seed> catalogue;
    if (!HubContext::sysSeeds(catalogue)) return;
    Guid owner;
    Guid::parse(earth_sql::mbr_gu_id, owner);
    // When no gift was made the method ends here, so neither the delayed upload nor the seed
    // upload runs.
    if (!Planting::seedGift(seeds(), catalogue, owner)) return;
    earth_sql_upload::markDirty(1.5f);
    // The delayed upload carries no seeds: the gift goes now, so a log-out cannot lose it.
    if (HubContext::tutorialDone()) HubContext::link().WriteMemberSeed(seeds());
}

void earth_sql_plots::write_dry_time(const DateTime& date) {
    SoilDryness::write_dry_time(earth_sql::pubMemberFarm, earth_sql::mf_gu_id, date);
}

void earth_sql_plots::write_wither_loss(std::int32_t loss, std::int32_t number) {
    SoilDryness::write_wither_loss(earth_sql::pubMemberFarmLand, earth_sql::mf_gu_id, loss, number, HubContext::now());
    earth_sql_upload::markDirty(1.0f);
}

std::int32_t earth_sql_plots::dry_total_check(std::int32_t number) {
    return SoilDryness::dry_total_check(earth_sql::pubMemberFarmLand, earth_sql::mf_gu_id, number, HubContext::now());
}

// Changes the plot list in memory without marking an upload, unlike write_wither_loss.
void earth_sql_plots::write_dry_total(std::int32_t number, float seconds) {
    SoilDryness::write_dry_total(earth_sql::pubMemberFarmLand, earth_sql::mf_gu_id, number, seconds);
}

void earth_sql_plots::update_dry_time(std::int32_t number) {
    SoilDryness::update_dry_time(earth_sql::pubMemberFarmLand, earth_sql::mf_gu_id, number, HubContext::now());
}
