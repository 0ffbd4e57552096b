// A day with the game closed gives the farm the same soil and losses as the same day played
// in 10-second frames with the hub refreshing the gauge at every one of them.
#include <gtest/gtest.h>

#include <vector>

#include "SoilFixture.h"

namespace soiltest {
namespace {

struct Day {
    double water;
    double muck;
    double rainReservoir;  // -1: no water tool left
    std::vector<int> losses;
    std::vector<int> damage;
};

struct DayCase {
    const char* name;
    double water;
    const char* rainReservoir;  // nullptr: no water tool
    int plots;
};

class OfflineDayTest : public SoilTest, public ::testing::WithParamInterface<DayCase> {
protected:
    void setUpFarm(const DayCase& c) {
        farm().mf_water = c.water;
        farm().mf_muck = 90;
        for (int n = 1; n <= c.plots; ++n) plant(n, 30);
        if (c.rainReservoir) placeTool(kRainTool, "0", c.rainReservoir);
        gauge();
        eng.step();
    }
    Day snapshot() {
        Day d{farm().mf_water, farm().mf_muck, -1, {}, {}};
        if (const Member_Farm_Tool* tool = toolOf(kRainTool)) d.rainReservoir = tool->mft_water.toDouble();
        for (PlotFields* plot : HubContext::plotObjects()) d.losses.push_back(plot->weather_loss);
        for (const Member_Farm_Land& l : earth_sql::pubMemberFarmLand) d.damage.push_back(l.mfl_dmg_total);
        return d;
    }
    Day played(const DayCase& c) {
        setUpFarm(c);
        for (int i = 0; i < 8640; ++i) {
            play(1, 10);
            info->update_info();
        }
        return snapshot();
    }
    Day closed(const DayCase& c) {
        setUpFarm(c);
        for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
        advance(86400 - 10);  // the first frame brings the day to its end
        for (int n = 1; n <= c.plots; ++n) plotObject(n);
        gauge();
        play(1, 10);
        return snapshot();
    }
};

TEST_P(OfflineDayTest, AClosedDayMatchesThePlayedDay) {
    const DayCase& c = GetParam();
    const Day live = played(c);
    earth_sql::pubMemberFarmLand.clear();
    earth_sql::pubMemberFarmTool.clear();
    farm().mf_update_time = now();
    for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
    const Day away = closed(c);

    EXPECT_NEAR(away.water, live.water, 1e-3) << c.name;
    EXPECT_NEAR(away.muck, live.muck, 1e-3) << c.name;
    EXPECT_NEAR(away.rainReservoir, live.rainReservoir, 1e-3) << c.name;
    EXPECT_EQ(away.losses, live.losses) << c.name;
    ASSERT_EQ(away.damage.size(), live.damage.size());
    for (std::size_t i = 0; i < live.damage.size(); ++i) EXPECT_NEAR(away.damage[i], live.damage[i], 20) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, OfflineDayTest,
                         // A water tool that lasts the day keeps the farm at 80; a dry farm loses six of twelve
                         // fruit a plot over the day, and drinks 24 water a plot.
                         ::testing::Values(DayCase{"water tool lasting the day", 60, "100", 3},
                                           DayCase{"dry all day", 45, nullptr, 1},
                                           DayCase{"water tool used up on a dry farm", 40, "5", 1}),
                         [](const ::testing::TestParamInfo<DayCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace soiltest
