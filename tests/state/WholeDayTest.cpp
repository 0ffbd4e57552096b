/*
 * Runs the same 24 hours twice and expects the same farm, creature and plots: once in 10-second
 * steps as the open game does, once as a single jump with one catch-up. Rain adds water, growing
 * crops use up water and fertiliser, and the creature loses strength, each through its own rules
 * function. Both runs must start from identical records, clock and decay state, so the test saves
 * the records first and puts everything back in between. The closed day is also checked against
 * totals worked out by hand.
 */
#include <gtest/gtest.h>

#include "model/Member_Farm_Land.h"
#include "state/DeviceTime.h"
#include "state/earth_sql_overview.h"
#include "state/earth_sql_weather.h"
#include "RulesFixture.h"

namespace rulestest {
namespace {

// A day of the game: nine plots ripening over the day, a creature, and three rains.
class WholeDay : public RulesTest {
protected:
    WholeDay() {
        const DateTime start = now();
        std::vector<Sys_Weather_Event> rains;
        for (int i = 0; i < 3; ++i) {
            Sys_Weather_Event e;
            e.gu_id = guid("00000000-0000-0000-0000-00000000e00" + std::to_string(i));
            e.swe_area = "tpe";
            // The rains start 3, 9 and 15 hours in and last 1, 1.5 and 2 hours, so they never
            // overlap. These times all fall on the 20-second checks of playDay, which therefore
            // meets each rain at its first moment.
            e.swe_start = DeviceTime::addSeconds(start, (3 + 6 * i) * 3600.0);
            e.swe_end = DeviceTime::addSeconds(e.swe_start, 3600 + 1800 * i);
            e.swe_water = 100 + 50 * i;
            rains.push_back(e);
        }
        catalogue({}, {}, {}, rains);
        for (int i = 1; i <= 9; ++i) {
            Member_Farm_Land land;
            land.mf_gu_id = guid(kFarm);
            land.mfl_no = i;
            land.mfl_seed_code = "Seed_Guava";
            // Planted an hour before the day starts, but the farm's update time is the start, so
            // that hour is not charged. Plot i ripens after 2.5 × i hours, the last at 22.5, so
            // all of them finish within the day.
            land.mfl_start_time = DeviceTime::addSeconds(start, -3600);
            land.mfl_end_time = DeviceTime::addSeconds(start, 2.5 * i * 3600);
            earth_sql::pubMemberFarmLand.push_back(land);
        }
        // The stores outlast the crops' whole demand of 112.5 water and 56.25 fertiliser, so
        // neither runs dry and the expected totals stay plain sums.
        farm().mf_water = 120;
        farm().mf_muck = 90;
        farm().mf_update_time = start;
        farm().mf_weather_time = start;
        Decimal::parse("90", creature().mm_str);
        Decimal::parse("80", creature().mm_intimate);
        earth_sql::staunchPow = 20;
    }

    // What the farm scene runs: the creature's 10-second decay, the gauge's charge of the
    // soil, and the weather component (a catch-up every 20 s while dry, a tick every 10 s
    // while it rains, until the rain's end).
    void playDay() {
        Sys_Weather_Event raining;
        bool isRaining = earth_sql_weather::CheckSysWeatherEvent(raining);
        // 8640 steps of 10 seconds make 86400 seconds, one full day.
        for (int step = 1; step <= 8640; ++step) {
            advance(10);
            if (isRaining) {
                earth_sql_weather::UpdateRainWater(raining);
                // The update comes before this test, so the step that lands on the rain's end
                // still counts its last 10 seconds.
                if (!(now() < raining.swe_end)) isRaining = false;
            } else if (step % 2 == 0) {
                isRaining = earth_sql_weather::CheckSysWeatherEvent(raining);
            }
            float muck, water;
            // Called for its charge on the soil; the two values it hands back are not used.
            earth_sql_overview::UpdateNotianInfo("tpe_1", muck, water);
            earth_sql_creature::check_str_auto_reduce();
        }
    }

    // The same day with the game closed: everything caught up on return.
    void closedDay() {
        advance(8640 * 10);
        Sys_Weather_Event raining;
        // This one call has to bring in all three rains, since the clock is already past the last
        // of them.
        earth_sql_weather::CheckSysWeatherEvent(raining);
        float muck, water;
        earth_sql_overview::UpdateNotianInfo("tpe_1", muck, water);
        earth_sql_creature::check_str_auto_reduce();
    }

    struct Outcome {
        Member_Farm farm;
        Member_Mascot creature;
        std::vector<Member_Farm_Land> lands;
    };
    // Returns copies, so the second run cannot change what was kept from the first.
    Outcome outcome() { return {farm(), creature(), earth_sql::pubMemberFarmLand}; }
};

TEST_F(WholeDay, PlayingAndComingBackAgree) {
    const Member_Farm farmAtStart = farm();
    const Member_Mascot creatureAtStart = creature();
    const std::vector<Member_Farm_Land> landsAtStart = earth_sql::pubMemberFarmLand;
    playDay();
    const Outcome played = outcome();

    // Back to the start of the day, game closed.
    engine.manualDeviceClock()->advance(-8640 * 10);
    // The clock goes back as well as the records, because rains and ripening are fixed points in
    // time.
    earth_sql::pubMemberFarm = {farmAtStart};
    earth_sql::pubMemberMascot = {creatureAtStart};
    earth_sql::pubMemberFarmLand = landsAtStart;
    // The decay keeps state outside the creature's record, so restoring the record alone would
    // carry the played day into the closed one.
    earth_sql_creature::decay().reset();
    closedDay();
    const Outcome closed = outcome();

    // Rain: 100 × 0.09375 + 150 × 0.09375 + 200 × 0.09375; crops: 2.5 × (1 + … + 9) hours.
    const double rain = 450 * 0.09375;
    // 450 × 0.09375 = 42.1875 of rain, so the water ends at 120 + 42.1875 - 112.5 = 49.6875. Each
    // plot uses 1 water per growing hour and half as much fertiliser.
    EXPECT_NEAR(closed.farm.mf_water, 120 + rain - 112.5, 1e-3);
    EXPECT_NEAR(closed.farm.mf_muck, 90 - 56.25, 1e-3);
    EXPECT_NEAR(played.farm.mf_water, closed.farm.mf_water, 0.05);
    EXPECT_NEAR(played.farm.mf_muck, closed.farm.mf_muck, 0.01);
    EXPECT_EQ(played.farm.mf_update_time, closed.farm.mf_update_time);
    EXPECT_EQ(played.farm.mf_weather_time, closed.farm.mf_weather_time);

    EXPECT_EQ(closed.creature.mm_str.toString(), "75.60");
    // The margin is just over 0.01, one unit in the last decimal place of the strength.
    EXPECT_NEAR(played.creature.mm_str.toDouble(), closed.creature.mm_str.toDouble(), 0.011);
    EXPECT_NEAR(played.creature.mm_intimate.toDouble(), closed.creature.mm_intimate.toDouble(), 0.011);
    EXPECT_EQ(played.creature.mm_hp, closed.creature.mm_hp);
    EXPECT_EQ(played.creature.mm_update, closed.creature.mm_update);
    EXPECT_EQ(played.lands, closed.lands);
}

}  // namespace
}  // namespace rulestest
