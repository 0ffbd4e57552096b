/*
 * Keeps the stored plot records in step with the plot objects on the farm. Records are matched by
 * plot number and farm GUID text: `store` creates one when needed, `clear` blanks it but leaves it
 * in the list, and the next `store` fills it again. Seed stock, raids and the starter gift work on
 * separate lists passed in by the caller.
 */
#include "state/Planting.h"

#include "engine/core/Random.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Seed.h"
#include "model/QelShare.h"
#include "model/Sys_Seed.h"
#include "state/DeviceTime.h"
#include "state/NewGuid.h"
#include "state/PlotFields.h"

// The pointer leads into the caller's vector and is good until that vector grows; null when no
// record matches.
Member_Farm_Land* Planting::find(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid,
                                 std::int32_t number) {
    for (Member_Farm_Land& land : lands) {
        if (land.mfl_no == number && land.mf_gu_id.toString() == farmGuid) return &land;
    }
    return nullptr;
}

// Stock records carry the seed's GUID, not its code, so the catalogue translates first. An unknown
// code gives -1, the same answer as an empty stock.
std::int32_t Planting::takeSeed(std::vector<Member_Seed>& stock, const std::vector<Sys_Seed>& catalogue,
                                const std::string& seedCode) {
    const Sys_Seed* seed = nullptr;
    for (const Sys_Seed& row : catalogue) {
        if (row.ss_code == seedCode) {
            seed = &row;
            break;
        }
    }
    if (!seed) return -1;
    for (Member_Seed& record : stock) {
        // Records at 0 are skipped, so a later one can still supply the seed. The result counts
        // this record alone: with records of 1 and 5 it is 0 although 5 seeds remain.
        if (record.ss_gu_id == seed->gu_id && record.ms_count > 0) {
            --record.ms_count;
            return record.ms_count;
        }
    }
    return -1;
}

void Planting::plantingCost(Member_Farm& farm) {
    // 2.5 becomes 1.5, while 1 or less becomes 0.
    farm.mf_water = farm.mf_water > 1 ? farm.mf_water - 1 : 0;
    farm.mf_muck = farm.mf_muck > 1 ? farm.mf_muck - 1 : 0;
}

void Planting::store(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid, const PlotFields& plot) {
    Member_Farm_Land* land = find(lands, farmGuid, plot.number);
    if (!land) {
        Member_Farm_Land fresh;
        fresh.gu_id = NewGuid::make();
        Guid::parse(farmGuid, fresh.mf_gu_id);
        fresh.mfl_no = plot.number;
        lands.push_back(std::move(fresh));
        // Taken after the push, because growing the vector may move its elements.
        land = &lands.back();
    }
    land->mfl_seed_code = plot.seed_code;
    land->mfl_seed_name = plot.crop_name;
    land->mfl_start_time = plot.start_time;
    land->mfl_end_time = plot.end_time;
    land->mfl_harvest_time = plot.harverst_time;
    land->mfl_wither_time = plot.wither_time;
    land->mfl_bug_count = plot.bug_count;
    land->mfl_harvest_count = plot.get_count;
}

bool Planting::load(const std::vector<Member_Farm_Land>& lands, const std::string& farmGuid, PlotFields& plot) {
    for (const Member_Farm_Land& land : lands) {
        // A cleared record still exists with an empty seed code; skipping it makes a bare plot
        // report false and leaves the object as it was.
        if (land.mfl_no != plot.number || land.mf_gu_id.toString() != farmGuid || land.mfl_seed_code.empty()) continue;
        plot.seed_code = land.mfl_seed_code;
        plot.crop_name = land.mfl_seed_name;
        plot.start_time = land.mfl_start_time;
        plot.end_time = land.mfl_end_time;
        plot.harverst_time = land.mfl_harvest_time;
        plot.wither_time = land.mfl_wither_time;
        plot.bug_count = land.mfl_bug_count;
        plot.get_count = land.mfl_harvest_count;
        plot.bug_loss = land.mfl_bug_loss;
        plot.weather_loss = land.mfl_weather_loss;
        plot.wither_loss = land.mfl_wither_loss;
        plot.dmg_total_time = static_cast<float>(land.mfl_dmg_total);
        return true;
    }
    return false;
}

// Unlike `load`, this accepts a cleared record too and then hands over the default time.
bool Planting::loadEndTime(const std::vector<Member_Farm_Land>& lands, const std::string& farmGuid, PlotFields& plot) {
    for (const Member_Farm_Land& land : lands) {
        if (land.mfl_no == plot.number && land.mf_gu_id.toString() == farmGuid) {
            plot.end_time = land.mfl_end_time;
            return true;
        }
    }
    return false;
}

bool Planting::clear(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid, std::int32_t number) {
    Member_Farm_Land* land = find(lands, farmGuid, number);
    if (!land) return false;
    land->mfl_seed_code.clear();
    land->mfl_seed_name.clear();
    land->mfl_start_time = QelShare::DefaultTime;
    land->mfl_end_time = QelShare::DefaultTime;
    land->mfl_harvest_time = QelShare::DefaultTime;
    land->mfl_wither_time = QelShare::DefaultTime;
    land->mfl_bug_count = 0;
    land->mfl_harvest_count = 0;
    land->mfl_bug_loss = 0;
    land->mfl_dmg_total = 0;
    land->mfl_weather_loss = 0;
    land->mfl_wither_loss = 0;
    return true;
}

bool Planting::scheduleRaid(std::vector<Member_Farm_Event>& raids, const std::string& farmGuid, std::int32_t pestChance,
                            const DateTime& ripe, const DateTime& now, engine::Random& random) {
    int pending = 0;
    for (const Member_Farm_Event& raid : raids) {
        if (raid.mf_gu_id.toString() == farmGuid) ++pending;
    }
    // The count covers every raid of this farm still in the list, whatever its times.
    if (pending > 3) return false;
    // With a chance of 20, the draws 0 … 20 go on and 21 … 100 add nothing. The arrival is drawn
    // after this test, so a refused raid uses one draw and an added one two.
    if (random.rangeInclusive(0, 100) > pestChance) return false;
    Member_Farm_Event raid;
    raid.gu_id = NewGuid::make();
    raid.add_time = now;
    Guid::parse(farmGuid, raid.mf_gu_id);
    // A crop ripe at 12:00 with a draw of 90 is raided from 13:30 to 14:00.
    raid.mfe_bug_intrusion_time = DeviceTime::addMinutes(ripe, random.rangeInclusive(0, 1439));
    raid.mfe_bug_leave_time = DeviceTime::addMinutes(raid.mfe_bug_intrusion_time, 30);
    raids.push_back(std::move(raid));
    return true;
}

std::int32_t Planting::crops(const std::vector<PlotFields*>& plots) {
    std::int32_t n = 0;
    for (const PlotFields* plot : plots) {
        if (!plot->seed_code.empty()) ++n;
    }
    return n;
}

bool Planting::seedGift(std::vector<Member_Seed>& stock, const std::vector<Sys_Seed>& catalogue, const Guid& owner) {
    // The gift itself makes the stock two records, so an immediate second call gives nothing.
    if (stock.size() != 1) return false;
    Guid orange;
    for (const Sys_Seed& row : catalogue) {
        // Without a break, the last row of that name decides; with no such row the gift keeps a
        // default GUID.
        if (row.ss_name == "柳丁") orange = row.gu_id;
    }
    Member_Seed gift;
    gift.gu_id = NewGuid::make();
    gift.mbr_gu_id = owner;
    gift.ss_gu_id = orange;
    gift.ms_count = 50;
    stock.push_back(std::move(gift));
    return true;
}
