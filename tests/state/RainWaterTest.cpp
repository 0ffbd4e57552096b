/*
 * Checks how rain fills a farm's water, both in one catch-up over past events and in ten-second
 * ticks, and how a cover tool holds the rain off. A catch-up test first asks findCover for the
 * cover, then hands the result to catchUp with the weather events and the current time. Both
 * catchUp and tick stamp the farm's weather time, which marks where the next accrual begins. The
 * last test follows the separate wet-time counter kept per planted plot.
 */
#include "state/RainWater.h"

#include <gtest/gtest.h>

#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Tool.h"
#include "model/Sys_Weather_Event.h"
#include "state/DeviceTime.h"
#include "state/PlotFields.h"

namespace {

const char* kFarm = "aaaaaaaa-0000-0000-0000-000000000001";
const char* kCoverProp = "cccccccc-0000-0000-0000-000000000007";

DateTime at(int h, int m = 0) { return DateTime(2024, 7, 1, h, m, 0); }

Sys_Weather_Event rain(DateTime start, DateTime end, int water) {
    Sys_Weather_Event e;
    e.swe_area = "tpe";
    e.swe_start = start;
    e.swe_end = end;
    e.swe_water = water;
    return e;
}

// The weather argument is the time of the last water update, and unlock 0 makes a locked farm.
Member_Farm farm(double water, DateTime weather, int unlock = 1) {
    Member_Farm f;
    Guid::parse(kFarm, f.gu_id);
    f.mf_map_code = "tpe_1";
    f.mf_water = water;
    f.mf_weather_time = weather;
    f.mf_unlock = unlock;
    return f;
}

Member_Farm_Tool cover(DateTime start, DateTime end) {
    Member_Farm_Tool t;
    Guid::parse(kFarm, t.mf_gu_id);
    Guid::parse(kCoverProp, t.st_gu_id);
    t.mft_start_time = start;
    t.mft_end_time = end;
    return t;
}

TEST(RainWater, RateSpreadsAnEventsWaterOverItsLength) {
    // Water 100 over two hours yields 9.375 in total, spread over 7200 seconds. The event without
    // length must give 0, as its duration cannot serve as a divisor.
    EXPECT_FLOAT_EQ(RainWater::CalculationRainVelocity(rain(at(10), at(12), 100)), 9.375f / 7200);
    EXPECT_EQ(RainWater::CalculationRainVelocity(rain(at(10), at(10), 100)), 0.0f);
}

TEST(RainWater, UncoveredTimeForEveryOrderOfCoverAndRain) {
    struct Case {
        DateTime cs, ce, w0, w1;
        double minutes;
    } cases[] = {
        {at(8), at(9), at(10), at(11), 60},            // cover before the rain
        {at(12), at(13), at(10), at(11), 60},          // cover after the rain
        {at(9), at(12), at(10), at(11), 0},            // cover spans the rain
        {at(10, 30), at(12), at(10), at(11), 30},      // rain, cover, rain, cover
        {at(9), at(10, 20), at(10), at(11), 40},       // cover, rain, cover, rain
        {at(10, 20), at(10, 40), at(10), at(11), 40},  // the cover inside the rain
        {at(10), at(10, 30), at(10), at(11), 30},      // equal bounds
        {at(9), at(10), at(10), at(11), 60},
    };
    for (const Case& c : cases) {
        // With a velocity of 1 the result is simply the number of uncovered seconds, so each case
        // can be written in minutes. A cover from 10:20 to 10:40 inside rain from 10:00 to 11:00
        // leaves 40 minutes, or 2400.
        EXPECT_FLOAT_EQ(RainWater::JudgeRainStatus(c.cs, c.ce, c.w0, c.w1, 1.0f), static_cast<float>(c.minutes * 60))
            << c.minutes;
    }
}

TEST(RainWater, CatchUpAddsTheRainSinceTheLastUpdate) {
    struct Case {
        bool withCover;
        DateTime cs, ce;
        double added;
    } cases[] = {
        {false, {}, {}, 4.6875},
        {true, at(11, 20), at(11, 40), 3.125},
        {true, at(10, 30), at(11, 30), 2.34375},
    };
    for (const Case& c : cases) {
        Member_Farm f = farm(50, at(11));
        std::vector<Member_Farm_Tool> tools;
        if (c.withCover) tools.push_back(cover(c.cs, c.ce));
        auto found = RainWater::findCover(tools, kFarm, {kCoverProp}, at(13));
        EXPECT_EQ(found.found, c.withCover);
        // The farm was last updated at 11:00, so just the second hour of the rain counts: half of
        // 9.375 is 4.6875. A cover from 11:20 to 11:40 leaves 40 of 120 minutes, 3.125. One from
        // 10:30 to 11:30 leaves 30 minutes, 2.34375. The cover has ended by 13:00 but still
        // shields the time it was running.
        int raining = RainWater::catchUp(&f, {rain(at(10), at(12), 100)}, found, at(13));
        // No event is under way at 13:00, hence -1 instead of an index.
        EXPECT_EQ(raining, -1);
        EXPECT_NEAR(f.mf_water - 50, c.added, 1e-4);
        EXPECT_EQ(f.mf_weather_time, at(13));
    }
}

TEST(RainWater, CatchUpEdges) {
    const std::vector<Sys_Weather_Event> events{rain(at(10), at(12), 100), rain(at(12, 30), at(14), 100)};
    RainWater::Cover none;
    // Never updated: past rain gives nothing, and the raining event is reported.
    Member_Farm fresh = farm(50, QelShare::DefaultTime);
    // The result is the index of the event in progress: at 13:00 that is the second one, 12:30 to
    // 14:00.
    EXPECT_EQ(RainWater::catchUp(&fresh, events, none, at(13)), 1);
    EXPECT_DOUBLE_EQ(fresh.mf_water, 50);
    EXPECT_EQ(fresh.mf_weather_time, at(13));
    // Full farms stop at 200.
    Member_Farm full = farm(195, at(9));
    // The first event alone would bring 195 to 204.375, so the limit is reached whatever the
    // second adds.
    RainWater::catchUp(&full, events, none, at(13));
    EXPECT_DOUBLE_EQ(full.mf_water, 200);
    // A locked farm is held at 80.
    Member_Farm locked = farm(10, at(9), 0);
    RainWater::catchUp(&locked, events, none, at(13));
    EXPECT_DOUBLE_EQ(locked.mf_water, 80);
    // A weather time in the future counts from now.
    Member_Farm ahead = farm(50, at(20));
    RainWater::catchUp(&ahead, events, none, at(13));
    EXPECT_DOUBLE_EQ(ahead.mf_water, 50);
    EXPECT_EQ(ahead.mf_weather_time, at(13));
    // Without a farm nothing is added, the raining event is still found.
    EXPECT_EQ(RainWater::catchUp(nullptr, events, none, at(13)), 1);
}

TEST(RainWater, TickAddsTenSecondsOfRainUpToFull) {
    const auto e = rain(at(10), at(12), 100);
    Member_Farm f = farm(100, at(10));
    RainWater::tick(f, e, false, at(11));
    // Ten seconds at 9.375 per 7200 seconds is 9.375 / 720, about 0.013. That is also enough to
    // push 199.999 past the limit below.
    EXPECT_NEAR(f.mf_water, 100 + 9.375 / 720, 1e-6);
    Member_Farm full = farm(199.999, at(10));
    RainWater::tick(full, e, false, at(11));
    EXPECT_DOUBLE_EQ(full.mf_water, 200);
    Member_Farm covered = farm(100, at(10));
    RainWater::tick(covered, e, true, at(11));
    EXPECT_DOUBLE_EQ(covered.mf_water, 100);
    // A covered tick adds no water but still moves the weather time on; otherwise a later catch-up
    // would count the shielded span as rain.
    EXPECT_EQ(covered.mf_weather_time, at(11));
    Member_Farm locked = farm(80, at(10), 0);
    RainWater::tick(locked, e, false, at(11));
    EXPECT_DOUBLE_EQ(locked.mf_water, 80);
}

TEST(RainWater, AnExpiredCoverShieldsOnceAndEveryRecordOfItGoes) {
    std::vector<Member_Farm_Tool> tools{cover(at(8), at(9)), cover(at(8), at(10)), Member_Farm_Tool{}};
    // findCover removes expired records from the list it is given while reporting them in the
    // result. Both covers go and the unrelated default record remains, so a second call finds
    // nothing.
    auto found = RainWater::findCover(tools, kFarm, {kCoverProp}, at(11));
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.end, at(10));  // the last record's bounds
    EXPECT_EQ(found.expired.size(), 2u);
    EXPECT_EQ(tools.size(), 1u);
    EXPECT_FALSE(RainWater::findCover(tools, kFarm, {kCoverProp}, at(11)).found);
    // A running cover stays.
    std::vector<Member_Farm_Tool> running{cover(at(8), at(20))};
    EXPECT_TRUE(RainWater::findCover(running, kFarm, {kCoverProp}, at(11)).expired.empty());
    EXPECT_EQ(running.size(), 1u);
}

TEST(RainWater, WetTimeCountsOnlyTheTimeSinceTheLastAccrual) {
    Member_Farm f = farm(150, at(8));
    f.mf_wet_time = QelShare::DefaultTime;
    std::vector<Member_Farm_Land> lands(2);
    for (int i = 0; i < 2; ++i) {
        Guid::parse(kFarm, lands[static_cast<std::size_t>(i)].mf_gu_id);
        lands[static_cast<std::size_t>(i)].mfl_no = i + 1;
    }
    lands[1].mfl_dmg_total = 100;
    PlotFields p1, p2, bare;
    p1.number = 1;
    p1.seed_code = "Seed_A";
    p1.start_time = at(10);
    p2.number = 2;
    p2.seed_code = "Seed_B";
    p2.start_time = at(9);
    bare.number = 3;
    std::vector<PlotFields*> plots{&p1, &p2, &bare};
    // With no earlier accrual, time counts from each plot's start: one hour gives 3600, and two
    // hours on top of the stored 100 give 7300. The plot without a seed has no land record and is
    // passed over.
    RainWater::wetTime(&f, lands, kFarm, plots, at(11));
    EXPECT_EQ(lands[0].mfl_dmg_total, 3600);
    EXPECT_EQ(lands[1].mfl_dmg_total, 7300);
    EXPECT_FLOAT_EQ(p2.dmg_total_time, 7300);
    EXPECT_EQ(f.mf_wet_time, at(11));
    // Now the reference is the last accrual at 11:00, so both plots gain 10 seconds and not their
    // whole age again.
    RainWater::wetTime(&f, lands, kFarm, plots, DeviceTime::addSeconds(at(11), 10));
    EXPECT_EQ(lands[0].mfl_dmg_total, 3610);
    EXPECT_EQ(lands[1].mfl_dmg_total, 7310);
    // The clock set back: nothing is added and the reference follows the clock.
    RainWater::wetTime(&f, lands, kFarm, plots, at(10, 30));
    EXPECT_EQ(lands[0].mfl_dmg_total, 3610);
    EXPECT_EQ(f.mf_wet_time, at(10, 30));
}

}  // namespace
