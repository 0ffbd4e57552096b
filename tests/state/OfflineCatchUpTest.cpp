/*
 * Checks how a farm is charged for the water and fertiliser its growing plots used since the last
 * charge. Each test builds a farm and plots tied to it by farm id, with times given relative to a
 * fixed present, and passes them to UpdateNotianInfo. That call lowers the farm's stocks in place,
 * hands back rounded copies and moves the farm's update time to the present. The moved time is
 * what keeps the same hours from being charged twice.
 */
#include "state/OfflineCatchUp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "state/DeviceTime.h"

namespace {

const char* kFarm = "aaaaaaaa-0000-0000-0000-000000000001";
const DateTime kNow(2024, 8, 1, 12, 0, 0);

// Negative hours lie in the past: -1.5 gives a time 5400 seconds before kNow.
DateTime hoursFromNow(double h) { return DeviceTime::addSeconds(kNow, h * 3600); }

// The start time keeps its default, and the tests expect such a plot to be charged from the farm's
// last charge onwards.
Member_Farm_Land plot(double ripeInHours) {
    Member_Farm_Land l;
    Guid::parse(kFarm, l.mf_gu_id);
    l.mfl_end_time = hoursFromNow(ripeInHours);
    return l;
}

TEST(OfflineCatchUp, ChargesTheGrowingTimeSinceTheLastCharge) {
    // A growing plot uses 1 water and 0.5 muck an hour. In the second row the last charge was 2
    // hours ago and one plot ripened 1.5 hours ago, so it grew 0.5 hours and the others 2 each:
    // 4.5 water and 2.25 muck.
    struct Case {
        double water, muck, lastHoursAgo;
        std::vector<double> ripe;
        double waterUse, muckUse;
    } cases[] = {
        {100, 50, 2, {1, 1, 1}, 6, 3}, {100, 50, 2, {-1.5, 1, 1}, 4.5, 2.25},
        {100, 50, 2, {-3}, 0, 0},      // ripe before the last charge
        {100, 50, 2, {}, 0, 0},        // a bare farm
        {1.2, 0.5, 4, {1}, 1.2, 0.5},  // never below 0
    };
    for (const Case& c : cases) {
        std::vector<Member_Farm> farms(1);
        Guid::parse(kFarm, farms[0].gu_id);
        farms[0].mf_map_code = "tpe_2";
        farms[0].mf_water = c.water;
        farms[0].mf_muck = c.muck;
        farms[0].mf_update_time = hoursFromNow(-c.lastHoursAgo);
        std::vector<Member_Farm_Land> lands;
        for (double r : c.ripe) lands.push_back(plot(r));
        // Stocks never fall below 0, so -1 cannot be mistaken for a result.
        float muck = -1, water = -1;
        ASSERT_TRUE(OfflineCatchUp::UpdateNotianInfo(farms, lands, "tpe_2", kNow, muck, water));
        EXPECT_NEAR(c.water - farms[0].mf_water, c.waterUse, 1e-4);
        EXPECT_NEAR(c.muck - farms[0].mf_muck, c.muckUse, 1e-4);
        EXPECT_EQ(water, std::round(farms[0].mf_water));
        // The returned value is rounded while the farm keeps its fraction: 50 - 2.25 = 47.75 is
        // returned as 48.
        EXPECT_EQ(muck, std::max(0.0, std::round(c.muck - c.muckUse)));
        EXPECT_EQ(farms[0].mf_update_time, kNow);
        // At once again: nothing more.
        const double after = farms[0].mf_water;
        OfflineCatchUp::UpdateNotianInfo(farms, lands, "tpe_2", kNow, muck, water);
        EXPECT_DOUBLE_EQ(farms[0].mf_water, after);
    }
}

TEST(OfflineCatchUp, APlotPlantedAfterTheLastChargeUsesSoilFromItsPlanting) {
    std::vector<Member_Farm> farms(1);
    Guid::parse(kFarm, farms[0].gu_id);
    farms[0].mf_map_code = "tpe_2";
    farms[0].mf_water = 100;
    farms[0].mf_muck = 50;
    farms[0].mf_update_time = hoursFromNow(-2);
    std::vector<Member_Farm_Land> lands{plot(1), plot(1)};
    lands[0].mfl_start_time = hoursFromNow(-1);  // planted an hour after the last charge
    lands[1].mfl_start_time = hoursFromNow(-5);  // growing before it: charged from the charge
    float muck, water;
    ASSERT_TRUE(OfflineCatchUp::UpdateNotianInfo(farms, lands, "tpe_2", kNow, muck, water));
    // The first plot counts 1 hour from its planting, the second 2 hours from the last charge and
    // not 5 from its planting. Muck is half of that, 0.5 + 1.
    EXPECT_NEAR(100 - farms[0].mf_water, 1 + 2, 1e-4);
    EXPECT_NEAR(50 - farms[0].mf_muck, 0.5 + 1, 1e-4);
}

TEST(OfflineCatchUp, UnsetOrFutureChargeTimesUseNothing) {
    for (DateTime last : {QelShare::DefaultTime, hoursFromNow(3)}) {
        std::vector<Member_Farm> farms(1);
        Guid::parse(kFarm, farms[0].gu_id);
        farms[0].mf_map_code = "tpe_2";
        farms[0].mf_water = 100;
        farms[0].mf_update_time = last;
        std::vector<Member_Farm_Land> lands{plot(5)};
        float muck, water;
        OfflineCatchUp::UpdateNotianInfo(farms, lands, "tpe_2", kNow, muck, water);
        EXPECT_DOUBLE_EQ(farms[0].mf_water, 100);
        // Although nothing was charged, the time still moves to the present, so the next call has
        // a valid starting point.
        EXPECT_EQ(farms[0].mf_update_time, kNow);
    }
}

TEST(OfflineCatchUp, NoFarmOnTheMap) {
    std::vector<Member_Farm> farms(1);
    farms[0].mf_map_code = "tpe_1";
    // Starting at 3 shows that both outputs are set to 0 even when the call returns false.
    float muck = 3, water = 3;
    EXPECT_FALSE(OfflineCatchUp::UpdateNotianInfo(farms, {}, "khh_1", kNow, muck, water));
    EXPECT_EQ(muck, 0);
    EXPECT_EQ(water, 0);
}

}  // namespace
