/*
 * Checks the rules for planting: taking seeds from stock, the soil cost, moving plot state to and
 * from the farm's land records, pest raids, the starter gift and the crop count. The functions
 * under test work on lists handed in by the caller and change them in place, so each test builds
 * its own small lists and inspects them afterwards. Records refer to farms and seeds by id, while
 * plots name seeds by code, and the seed catalogue links the two. Draws come from a generator with
 * a set seed, which makes the runs repeatable.
 */
#include "state/Planting.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Seed.h"
#include "model/Sys_Seed.h"
#include "state/DeviceTime.h"
#include "state/PlotFields.h"

namespace {

const char* kFarmA = "aaaaaaaa-0000-0000-0000-000000000001";
// The second farm's records sit beside the first's to show they stay untouched; the starter-seed
// test also borrows this id as a member id.
const char* kFarmB = "bbbbbbbb-0000-0000-0000-000000000002";

Guid guid(const char* text) {
    Guid g;
    Guid::parse(text, g);
    return g;
}

Sys_Seed seed(const char* id, const char* code, const char* name) {
    Sys_Seed s;
    s.gu_id = guid(id);
    s.ss_code = code;
    s.ss_name = name;
    return s;
}

// Stock knows its seed by id alone, so finding it from a code such as Seed_Guava needs the
// catalogue.
Member_Seed stock(const char* seedId, int count) {
    Member_Seed s;
    s.ss_gu_id = guid(seedId);
    s.ms_count = count;
    return s;
}

// Without a seed code the record describes a bare plot.
Member_Farm_Land land(const char* farm, int no, const char* seedCode = "") {
    Member_Farm_Land l;
    l.mf_gu_id = guid(farm);
    l.mfl_no = no;
    l.mfl_seed_code = seedCode;
    return l;
}

const char* kGuava = "00000000-0000-0000-0000-0000000000a1";
const char* kOrange = "00000000-0000-0000-0000-0000000000a2";

TEST(Planting, ASeedIsTakenFromTheFirstRecordHoldingOne) {
    const std::vector<Sys_Seed> catalogue{seed(kGuava, "Seed_Guava", "芭樂"), seed(kOrange, "Seed_Orange", "柳丁")};
    // The result is what remains in the record that gave the seed, not the total: with 3 and 5 in
    // stock it is 2, not 7. A result of 0 is still a success, as the last seed was taken; -1 means
    // there was none to take.
    struct Case {
        std::vector<int> counts;
        int remaining;
        std::vector<int> after;
    } cases[] = {
        {{1}, 0, {0}}, {{0}, -1, {0}}, {{0, 5}, 4, {0, 4}}, {{3, 5}, 2, {2, 5}},  // only the first record gives
        {{}, -1, {}},
    };
    for (const Case& c : cases) {
        std::vector<Member_Seed> list;
        for (int n : c.counts) list.push_back(stock(kGuava, n));
        // Another kind of seed is always present, so a lookup that ignored the seed id would lower
        // this 9.
        list.push_back(stock(kOrange, 9));
        EXPECT_EQ(Planting::takeSeed(list, catalogue, "Seed_Guava"), c.remaining);
        for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(list[i].ms_count, c.after[i]);
        EXPECT_EQ(list.back().ms_count, 9);
    }
    std::vector<Member_Seed> list{stock(kGuava, 3)};
    EXPECT_EQ(Planting::takeSeed(list, catalogue, "Seed_Unknown"), -1);
}

TEST(Planting, PlantingCostsWaterAndFertiliserDownToZero) {
    Member_Farm farm;
    farm.mf_water = 10.5;
    farm.mf_muck = 0.4;
    Planting::plantingCost(farm);
    // Planting takes 1 water. The 0.4 muck is less than the cost, so it ends at 0 instead of going
    // negative.
    EXPECT_DOUBLE_EQ(farm.mf_water, 9.5);
    EXPECT_DOUBLE_EQ(farm.mf_muck, 0);
}

TEST(Planting, StoreLoadAndClearOnlyTouchTheCurrentFarm) {
    // This record has the same plot number, 3, on the other farm. Matching by number alone would
    // overwrite it, so farm and number together must pick the record.
    std::vector<Member_Farm_Land> lands{land(kFarmB, 3, "Seed_Old")};
    lands[0].mfl_weather_loss = 2;
    PlotFields plot;
    plot.number = 3;
    plot.seed_code = "Seed_Guava";
    plot.crop_name = "芭樂";
    plot.start_time = DateTime(2024, 1, 1, 8, 0, 0);
    plot.end_time = DateTime(2024, 1, 1, 9, 0, 0);
    plot.bug_count = 40;
    plot.get_count = 12;
    Planting::store(lands, kFarmA, plot);
    // The current farm had no record for plot 3, so store appended one; the second store below
    // finds it and leaves the size at 2.
    ASSERT_EQ(lands.size(), 2u);
    EXPECT_EQ(lands[0].mfl_seed_code, "Seed_Old");
    EXPECT_EQ(lands[1].mf_gu_id, guid(kFarmA));
    EXPECT_EQ(lands[1].mfl_harvest_count, 12);
    lands[1].mfl_weather_loss = 1;
    plot.get_count = 10;
    Planting::store(lands, kFarmA, plot);  // an existing record keeps its losses
    ASSERT_EQ(lands.size(), 2u);
    EXPECT_EQ(lands[1].mfl_harvest_count, 10);
    EXPECT_EQ(lands[1].mfl_weather_loss, 1);

    PlotFields shown;
    // The number is the key for load and must be set by the caller; the other fields are filled
    // from the record.
    shown.number = 3;
    EXPECT_TRUE(Planting::load(lands, kFarmA, shown));
    EXPECT_EQ(shown.seed_code, "Seed_Guava");
    EXPECT_EQ(shown.weather_loss, 1);

    // Clearing resets the record's fields but keeps it in the list, which is why lands[1] can
    // still be read below.
    EXPECT_TRUE(Planting::clear(lands, kFarmA, 3));
    EXPECT_TRUE(lands[1].mfl_seed_code.empty());
    EXPECT_EQ(lands[1].mfl_end_time, QelShare::DefaultTime);
    EXPECT_EQ(lands[1].mfl_weather_loss, 0);
    EXPECT_EQ(lands[0].mfl_weather_loss, 2);
    // A bare record is not loaded, but still takes an end time.
    PlotFields bare;
    bare.number = 3;
    EXPECT_FALSE(Planting::load(lands, kFarmA, bare));
    EXPECT_TRUE(bare.seed_code.empty());
    EXPECT_TRUE(Planting::loadEndTime(lands, kFarmA, bare));
    // No record exists for plot 4, so there is nothing to clear and the result is false.
    EXPECT_FALSE(Planting::clear(lands, kFarmA, 4));
}

TEST(Planting, RaidsFollowThePestChance) {
    const DateTime ripe(2024, 1, 2, 6, 0, 0), now(2024, 1, 1);
    // With 3 pending raids a fourth can come; with 4 none.
    for (int pending : {3, 4}) {
        std::vector<Member_Farm_Event> raids(static_cast<std::size_t>(pending));
        for (auto& r : raids) r.mf_gu_id = guid(kFarmA);
        engine::Random random(5);
        // Chance 100 gives a probability of 101 / 101, so a raid is certain unless the limit
        // prevents it, and the pending count alone decides the result.
        EXPECT_EQ(Planting::scheduleRaid(raids, kFarmA, 100, ripe, now, random), pending == 3);
    }
    // Over many draws: chance c raids with probability (c + 1) / 101, arriving 0 … 1439 minutes
    // after ripening and leaving 30 minutes later.
    for (int chance : {0, 30, 100}) {
        engine::Random random(11);
        int raided = 0;
        const int draws = 20000;
        for (int i = 0; i < draws; ++i) {
            // A fresh list for each draw, since raids piling up in one list would reach the limit
            // of 4 and stop all later ones.
            std::vector<Member_Farm_Event> raids;
            if (!Planting::scheduleRaid(raids, kFarmA, chance, ripe, now, random)) continue;
            ++raided;
            const double after = DeviceTime::secondsBetween(ripe, raids[0].mfe_bug_intrusion_time) / 60;
            ASSERT_GE(after, 0);
            // 1439 is one minute short of a day, 24 * 60 - 1.
            ASSERT_LE(after, 1439);
            ASSERT_EQ(DeviceTime::secondsBetween(raids[0].mfe_bug_intrusion_time, raids[0].mfe_bug_leave_time), 1800);
            ASSERT_EQ(raids[0].add_time, now);
            ASSERT_EQ(raids[0].mfe_over, 0);
        }
        // For chance 30 the expected share is 31 / 101, about 0.307 or some 6140 of the 20000
        // draws. The large number of draws is what makes a tolerance of 0.01 workable.
        EXPECT_NEAR(raided / double(draws), (chance + 1) / 101.0, 0.01) << chance;
    }
}

TEST(Planting, StarterSeedsOnlyForAStockOfOneRecord) {
    const std::vector<Sys_Seed> catalogue{seed(kGuava, "Seed_Guava", "芭樂"), seed(kOrange, "Seed_Orange", "柳丁")};
    // Covers both sides of the one size that earns the gift: an empty stock and a stock of two
    // records get nothing and keep their size.
    for (std::size_t records : {0u, 1u, 2u}) {
        std::vector<Member_Seed> list(records, stock(kGuava, 1));
        EXPECT_EQ(Planting::seedGift(list, catalogue, guid(kFarmB)), records == 1);
        if (records == 1) {
            ASSERT_EQ(list.size(), 2u);
            // The gift is the seed not yet in stock, 50 of it in a new record owned by the member
            // id passed in.
            EXPECT_EQ(list[1].ss_gu_id, guid(kOrange));
            EXPECT_EQ(list[1].ms_count, 50);
            EXPECT_EQ(list[1].mbr_gu_id, guid(kFarmB));
        } else {
            EXPECT_EQ(list.size(), records);
        }
    }
}

TEST(Planting, CropsCountPlotObjectsWithASeed) {
    PlotFields a, b, c;
    a.seed_code = "Seed_A";
    c.seed_code = "Seed_C";
    // Plot b has no seed code, so two of the three count. The list holds pointers to the local
    // objects, which must outlive the call.
    EXPECT_EQ(Planting::crops({&a, &b, &c}), 2);
}

}  // namespace
