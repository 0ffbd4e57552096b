/*
 * Checks the rules for tools placed on a farm: one running tool per prop and farm, taking a prop
 * from stock, and the sun lamp that draws water down to 85. A placed tool is a row with start, end
 * and last step time, and the lamp's row also stores the water it still owes. sunLamp works on the
 * farm and that row together and reports whether the lamp is running, has expired or needs
 * nothing.
 */
#include "state/FarmTools.h"

#include <gtest/gtest.h>

#include "model/Member_Farm.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Tool.h"
#include "state/DeviceTime.h"

namespace {

const char* kFarm = "aaaaaaaa-0000-0000-0000-000000000001";
const char* kLamp = "00000000-0000-0000-0000-000000000008";
const char* kCover = "00000000-0000-0000-0000-000000000007";

TEST(FarmTools, CodeBases) {
    struct Case {
        const char* code;
        const char* base;
    } cases[] = {{"prop_1_100", "prop_1"}, {"prop_7_48", "prop_7"},  {"prop_11", "prop_11"},
                 {"prop_8_1", "prop_8"},   {"prop_12_3", "prop_12"}, {"prop_x_ab", "prop_x_"}};
    // A two-digit number keeps both digits, so prop_12_3 must give prop_12 and not prop_1.
    for (const Case& c : cases) EXPECT_EQ(FarmTools::name_change(c.code), c.base) << c.code;
}

TEST(FarmTools, ATimedToolIsPlacedOncePerPropAndFarmWhileItRuns) {
    const DateTime now(2024, 3, 3, 10, 0, 0);
    std::vector<Member_Farm_Tool> tools;
    EXPECT_FALSE(FarmTools::hasTool(tools, kFarm, kCover, now));
    Member_Farm_Tool t = FarmTools::place(kFarm, kCover, 48, now);
    EXPECT_EQ(t.mft_start_time, now);
    EXPECT_EQ(t.mft_reduce_time, now);
    EXPECT_EQ(DeviceTime::secondsBetween(now, t.mft_end_time), 48 * 3600);
    tools.push_back(t);
    EXPECT_TRUE(FarmTools::hasTool(tools, kFarm, kCover, now));
    EXPECT_FALSE(FarmTools::hasTool(tools, "bbbbbbbb-0000-0000-0000-000000000002", kCover, now));
    // The end time decides and not the presence of the row, so a leftover row does not block
    // placing the tool again.
    tools.back().mft_end_time = DateTime(2024, 1, 1);  // expired, not yet removed
    EXPECT_FALSE(FarmTools::hasTool(tools, kFarm, kCover, now));
}

TEST(FarmTools, APropIsTakenFromTheFirstRecordHoldingOne) {
    std::vector<Member_Tool> stock(3);
    for (auto& r : stock) Guid::parse(kCover, r.st_gu_id);
    stock[0].mt_count = 0;
    stock[1].mt_count = 2;
    stock[2].mt_count = 5;
    // The empty first record is passed over, and one piece comes from the second, 2 to 1. The
    // lamp's id matches no record, so the result is false.
    EXPECT_TRUE(FarmTools::takeOne(stock, kCover));
    EXPECT_EQ(stock[1].mt_count, 1);
    EXPECT_EQ(stock[2].mt_count, 5);
    EXPECT_FALSE(FarmTools::takeOne(stock, kLamp));
}

struct LampFixture {
    Member_Farm farm;
    Member_Farm_Tool lamp;
    DateTime now{2024, 3, 3, 10, 0, 0};
    LampFixture(double water, double hoursLeft) {
        farm.mf_water = water;
        lamp = FarmTools::place(kFarm, kLamp, 1, now);
        // The end is overwritten so that a case can set the time left freely, fractions of an hour
        // included.
        lamp.mft_end_time = DeviceTime::addSeconds(now, hoursLeft * 3600);
    }
};

TEST(FarmTools, ANewLampOwesWaterDownTo85) {
    struct Case {
        float shown;
        double hoursLeft;
        double owed;
    } cases[] = {{120, 24, 35}, {120, 0.25, 12.5}, {86, 24, 1}};
    // The lamp takes 1 water per 72 s. What it owes is the smaller of the water above 85 and what
    // the remaining time allows: 120 with 24 hours left owes 35, but with 0.25 hours left it owes
    // 900 / 72 = 12.5.
    for (const Case& c : cases) {
        LampFixture f(c.shown, c.hoursLeft);
        FarmTools::Gauge g{c.shown, c.shown, 0, 0};
        EXPECT_EQ(FarmTools::sunLamp(f.farm, f.lamp, g, f.now), FarmTools::LampStep::Running);
        EXPECT_NEAR(f.farm.mf_water, c.shown, 1e-4);  // no time has passed: nothing drops yet
        EXPECT_NEAR(f.lamp.mft_water_reduce.toDouble(), c.owed, 1e-3) << c.shown;
    }
}

TEST(FarmTools, ALampTakesOnlyItsShareAndStopsAt85) {
    LampFixture f(120, 24);
    const DateTime later = DeviceTime::addSeconds(f.now, 720);  // 10 water of lamp time
    FarmTools::Gauge g{120, 120, 0, 3};
    FarmTools::sunLamp(f.farm, f.lamp, g, later);
    EXPECT_NEAR(f.farm.mf_water, 110, 1e-3);
    EXPECT_EQ(f.lamp.mft_reduce_time, later);
    // Three plots share the fall: the shown water reaches 85 after (110 − 85) / (3/3600 + 1/72) s.
    const double untilLevel = 25 / (3.0 / 3600 + 1.0 / 72);
    EXPECT_NEAR(f.lamp.mft_water_reduce.toDouble(), untilLevel / 72, 1e-3);
}

TEST(FarmTools, ALampOnADryFarmOnlyMovesItsStepTime) {
    LampFixture f(80, 24);
    f.lamp.mft_water_reduce = Decimal::fromInt(3);
    // The step time must move even though nothing is taken; otherwise these ten minutes would be
    // charged once the water is above 85 again.
    const DateTime later = DeviceTime::addSeconds(f.now, 600);
    FarmTools::Gauge g{80, 80, 0, 0};
    FarmTools::sunLamp(f.farm, f.lamp, g, later);
    EXPECT_DOUBLE_EQ(f.farm.mf_water, 80);
    EXPECT_EQ(f.lamp.mft_water_reduce.toDouble(), 0);
    EXPECT_EQ(f.lamp.mft_reduce_time, later);
}

TEST(FarmTools, AnExpiredLampPaysWhatItOwesOnce) {
    LampFixture f(120, 1);
    f.lamp.mft_water_reduce = Decimal::fromInt(35);
    FarmTools::Gauge g{120, 120, 0, 0};
    // At the end the stored debt is taken, 120 - 35 = 85, and not the water of the two hours that
    // passed. Expired tells the caller that the row can go.
    EXPECT_EQ(FarmTools::sunLamp(f.farm, f.lamp, g, DeviceTime::addSeconds(f.now, 7200)), FarmTools::LampStep::Expired);
    EXPECT_DOUBLE_EQ(f.farm.mf_water, 85);
    // Exactly at its end nothing happens.
    LampFixture edge(120, 1);
    EXPECT_EQ(FarmTools::sunLamp(edge.farm, edge.lamp, g, edge.lamp.mft_end_time), FarmTools::LampStep::None);
}

TEST(FarmTools, TheLastLampOfTheFarmIsTheOne) {
    std::vector<Member_Farm_Tool> tools{FarmTools::place(kFarm, kLamp, 1, DateTime(2024, 1, 1)),
                                        FarmTools::place(kFarm, kCover, 1, DateTime(2024, 1, 1)),
                                        FarmTools::place(kFarm, kLamp, 2, DateTime(2024, 1, 1))};
    // Of two lamps on one farm the later row wins. The result points into the vector, so it does
    // not survive adding or removing rows.
    EXPECT_EQ(FarmTools::findLamp(tools, kFarm, {kLamp}), &tools[2]);
    EXPECT_EQ(FarmTools::findLamp(tools, "bbbbbbbb-0000-0000-0000-000000000002", {kLamp}), nullptr);
}

}  // namespace
