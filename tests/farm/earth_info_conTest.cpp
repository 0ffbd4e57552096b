// The soil gauge: charging the crops' use, the tools' reservoirs, the shown values and
// meters, locked farms, damage time into lost fruit, the dry prediction and the write-off.
#include <gtest/gtest.h>

#include "SoilFixture.h"
#include "farm/NewFarmToolCheck.h"
#include "state/earth_sql_upload.h"

namespace soiltest {
namespace {

// Moves time over planted plots and checks what the soil gauge takes from the farm record, the
// tool reservoirs and the crops. SoilTest supplies the plots, the farm, the clock and a link that
// records uploads and deleted tools. A test sets up its farm, calls gauge() and steps one frame,
// in which the gauge makes its first charge; after that it changes time or values and refreshes.
// advance() only moves the clock, which suits charges worked out from the time elapsed, while
// play() also runs the frames in which damage time builds up.
class GaugeTest : public SoilTest {};

TEST_F(GaugeTest, ChargesGrowingPlotsUpToTheirRipeTime) {
    plant(1, 10);
    plant(2, 10);
    plant(3, 1);   // ripens one hour after the last charge
    plant(4, -1);  // ripe before the last charge
    farm().mf_water = 100;
    farm().mf_muck = 100;
    gauge();
    eng.step();
    // The first frame has already sent the farm once; clearing the list leaves only the upload of
    // the refresh below.
    link.farmUploads.clear();

    // A growing plot uses 1 water and 0.5 fertiliser an hour. Plot 3 stops paying at its ripe
    // time, though the charge is made two hours later, and plot 4 pays nothing.
    advance(3 * 3600);
    info->update_info();
    // Two plots for 3 hours and one for 1 hour: 7 water, 3.5 fertiliser.
    EXPECT_NEAR(farm().mf_water, 93, 1e-3);
    EXPECT_NEAR(farm().mf_muck, 96.5, 1e-3);
    EXPECT_EQ(farm().mf_update_time, now());
    EXPECT_NEAR(info->water_value(), 93, 1e-3);
    EXPECT_NEAR(info->muck_value(), 96.5, 1e-3);
    // The braces make a list with one element: one upload, carrying one farm. The {0} of a later
    // test likewise means one upload of an empty list.
    EXPECT_EQ(link.farmUploads, std::vector<std::size_t>{1});

    // Charged up to now: a second refresh takes nothing more.
    info->update_info();
    EXPECT_NEAR(farm().mf_water, 93, 1e-3);
}

TEST_F(GaugeTest, AFarmNeverChargedStartsItsChargeNowAndTheGaugesNeverGoBelowZero) {
    plant(1, 100);
    // The default time means never charged. Billing from that date would empty both gauges at
    // once, so the first charge only sets the time.
    farm().mf_update_time = QelShare::DefaultTime;
    farm().mf_water = 10;
    farm().mf_muck = 2;
    gauge();
    eng.step();
    EXPECT_EQ(farm().mf_water, 10);
    EXPECT_EQ(farm().mf_update_time, now());

    advance(5 * 3600);
    info->update_info();
    // Five hours take 5 water, leaving 5, but ask 2.5 fertiliser of the 2 left, which stops at 0.
    EXPECT_NEAR(farm().mf_water, 5, 1e-3);
    EXPECT_EQ(farm().mf_muck, 0);
}

TEST_F(GaugeTest, WithoutACurrentFarmNothingIsChargedAndAnEmptyListIsSent) {
    earth_sql::mf_gu_id = "aaaaaaaa-0000-0000-0000-00000000ffff";
    gauge();
    eng.step();
    EXPECT_EQ(link.farmUploads, std::vector<std::size_t>{0});
    EXPECT_EQ(info->water_value(), 0);
}

// One fertiliser scenario. Reservoirs are written as text because the tool keeps them as Decimal,
// which can then be compared exactly, unlike the farm's doubles.
struct ReservoirCase {
    const char* name;
    double muckBefore;
    const char* reservoir;
    double hours;  // one plot growing: 0.5 fertiliser per hour
    double muckAfter;
    const char* reservoirAfter;  // nullptr: used up and deleted
};

class FertiliserToolTest : public SoilTest, public ::testing::WithParamInterface<ReservoirCase> {};

// Four hours of one plot use 2. A reservoir of 5 pays that and keeps 3; one of exactly 2 reaches
// zero and is deleted; one of 1.5 is deleted too and leaves the farm to pay the other 0.5, hence
// 99.5.
TEST_P(FertiliserToolTest, PaysTheUseAndTopsUpTo100AsFarAsItLasts) {
    const ReservoirCase& c = GetParam();
    plant(1, 100);
    farm().mf_muck = c.muckBefore;
    placeTool(kMuckTool, c.reservoir, "0");
    gauge();
    eng.step();
    advance(c.hours * 3600);
    info->update_info();
    EXPECT_NEAR(farm().mf_muck, c.muckAfter, 1e-4) << c.name;
    const Member_Farm_Tool* tool = toolOf(kMuckTool);
    if (c.reservoirAfter) {
        ASSERT_TRUE(tool) << c.name;
        Decimal expected;
        Decimal::parse(c.reservoirAfter, expected);
        EXPECT_EQ(tool->mft_muck, expected) << c.name << ": " << tool->mft_muck.toString();
        EXPECT_TRUE(link.deletedTools.empty());
    } else {
        EXPECT_FALSE(tool) << c.name;
        ASSERT_EQ(link.deletedTools.size(), 1u) << c.name;
        EXPECT_EQ(link.deletedTools[0].st_gu_id.toString(), kMuckTool);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FertiliserToolTest,
                         ::testing::Values(ReservoirCase{"use paid from the reservoir", 100, "5", 4, 100, "3"},
                                           // The top-up asks for 4 of a reservoir of 3: used up, 1 short.
                                           ReservoirCase{"top-up outlasts the reservoir", 96, "3", 0, 99, nullptr},
                                           ReservoirCase{"use equal to the reservoir", 100, "2", 4, 100, nullptr},
                                           ReservoirCase{"use beyond the reservoir", 100, "1.5", 4, 99.5, nullptr}),
                         [](const ::testing::TestParamInfo<ReservoirCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the worded case names cannot be used and the index is.
                             return "case" + std::to_string(info.index);
                         });

TEST_F(GaugeTest, AUsedUpToolTakesOnlyItsOwnCreatureOffTheField) {
    plant(1, 100);
    placeTool(kMuckTool, "3", "0");
    placeTool(kRainTool, "0", "50");
    NewFarmToolCheck* tools = engine::GameObject::create("main_canvas")->addComponent<NewFarmToolCheck>();
    gauge();
    eng.step();
    ASSERT_TRUE(tools->mumuPro.get());

    // Lowered only now, so that both creatures are on the field before the first tool runs out.
    // The refresh deletes the tool's row; its creature leaves on the following frame.
    farm().mf_muck = 96;  // the top-up to 100 asks 4 of 3
    info->update_info();
    ASSERT_FALSE(toolOf(kMuckTool));
    eng.step();
    EXPECT_FALSE(tools->mumuPro.get());
    ASSERT_TRUE(tools->RainrainPro.get());
    EXPECT_EQ(tools->RainrainPro.get()->name(), "RainrainPro(Clone)");

    farm().mf_water = 10;  // the top-up to 80 asks 70 of 50
    info->update_info();
    ASSERT_FALSE(toolOf(kRainTool));
    eng.step();
    EXPECT_FALSE(tools->RainrainPro.get());
    EXPECT_EQ(engine::GameObject::find("RainrainPro(Clone)"), nullptr);
}

// The tool has two duties with different limits: it pays the crops' use at any level, but fills up
// only to 80. At 150 it therefore gives just the 2 used, going from 50 to 48.
TEST_F(GaugeTest, WaterToolPaysTheUseAboveEightyAndFillsUpToEighty) {
    plant(1, 100);
    placeTool(kRainTool, "0", "50");
    farm().mf_water = 150;
    gauge();
    eng.step();
    advance(2 * 3600);
    info->update_info();
    EXPECT_NEAR(farm().mf_water, 150, 1e-4);  // nothing caps it, the tool paid the 2
    EXPECT_EQ(toolOf(kRainTool)->mft_water.toString(), "48");

    // No time has passed, so this is a pure fill: 20 are needed to reach 80 and 48 becomes 28.
    farm().mf_water = 60;
    info->update_info();
    EXPECT_NEAR(farm().mf_water, 80, 1e-4);
    EXPECT_EQ(toolOf(kRainTool)->mft_water.toString(), "28");
}

TEST_F(GaugeTest, AToolOfAnotherFarmOrOfAPropMissingFromTheArraysIsNoReservoir) {
    plant(1, 100);
    placeTool(kRainTool, "0", "50");
    // back() is the tool placed on the line above, so this must come before the second one is
    // placed.
    earth_sql::pubMemberFarmTool.back().mf_gu_id = guid("aaaaaaaa-0000-0000-0000-000000000002");
    placeTool(kDirtyTool, "0", "50");
    // The two arrays run in parallel, so an entry has to leave both. A usable reservoir would have
    // raised the water from 60 to 80.
    earth_sql::st_gu.pop_back();  // prop_16 is not in the arrays
    earth_sql::st_code.pop_back();
    farm().mf_water = 60;
    gauge();
    eng.step();
    EXPECT_EQ(farm().mf_water, 60);
}

TEST_F(GaugeTest, ShowsClampedWholePercentagesAndSlidesTheMeters) {
    // The limits differ: the value and its text stop at 200, the meter at 100. For fertiliser the
    // text rounds 49.6 to 50%, while the mask uses the exact figure and stands at -100 + 49.6 =
    // -50.4.
    farm().mf_water = 250;
    farm().mf_muck = 49.6;
    gauge();
    eng.step();
    EXPECT_EQ(info->real_water(), 200);
    EXPECT_EQ(texts[0]->text, "200%");
    EXPECT_EQ(texts[1]->text, "50%");
    EXPECT_FLOAT_EQ(info->real_muck(), 49.6f);
    // Both masks rest at -100 and slide one unit per point; water above 100 is a full meter.
    EXPECT_FLOAT_EQ(masks[0]->transform()->localPosition().x, 0);
    EXPECT_NEAR(masks[1]->transform()->localPosition().x, -50.4, 1e-4);

    farm().mf_water = -5;
    info->update_info();
    eng.step();
    EXPECT_EQ(texts[0]->text, "0%");
    EXPECT_FLOAT_EQ(masks[0]->transform()->localPosition().x, -100);
}

// The charge time keeps moving while the farm is locked. If it stood still, the first refresh
// after unlocking would bill the whole locked hour.
TEST_F(GaugeTest, ALockedFarmAccruesNoUseWhileLocked) {
    plant(1, 100);
    farm().mf_unlock = 0;
    gauge();
    eng.step();
    play(6 * 60, 10);  // an hour of frames
    EXPECT_EQ(farm().mf_update_time, now());
    EXPECT_EQ(farm().mf_water, 100);

    farm().mf_unlock = 1;
    info->update_info();
    EXPECT_EQ(farm().mf_water, 100);
    advance(3600);
    info->update_info();
    EXPECT_NEAR(farm().mf_water, 99, 1e-4);
}

// While locked, SaveSqlOK stays set and the deadline is put one second ahead; once unlocked,
// SaveSqlOK is cleared as frames are played.
TEST_F(GaugeTest, ALockedFarmOnlyMovesTheUploadDeadline) {
    farm().mf_unlock = 0;
    gauge();
    eng.step();
    EXPECT_TRUE(earth_sql::SaveSqlOK);
    EXPECT_NEAR(earth_sql::UpdateTophotonTime, HubContext::clock() + 1, 1e-4);

    farm().mf_unlock = 1;
    play(1, 10);
    EXPECT_FALSE(earth_sql::SaveSqlOK);
}

TEST_F(GaugeTest, DrynessCostsOneFruitPerShareOfFortyEightHoursUpToTheWholeCrop) {
    Plot* plot = plant(1, 100);
    // Just under 50, the level below which a farm counts as dry.
    farm().mf_water = 49;
    gauge();
    eng.step();
    EXPECT_EQ(plot->fields.weather_loss, 0);

    // 12 fruit: one per 4 hours of dryness.
    play(4 * 360 + 1, 10);
    EXPECT_EQ(plot->fields.weather_loss, 1);
    EXPECT_NEAR(land(1).mfl_dmg_total, 4 * 3600, 20);
    play(44 * 360, 10);
    EXPECT_EQ(plot->fields.weather_loss, 12);
    play(8 * 360, 10);
    EXPECT_EQ(plot->fields.weather_loss, 12);
}

TEST_F(GaugeTest, DamageNeverTakesMoreFruitThanThePlotStillBears) {
    Plot* plot = plant(1, 1000);
    plot->fields.bug_loss = 3;
    plot->fields.wither_loss = 2;
    // The time would cost 10 fruit, but of 12 the bugs took 3 and withering 2, so only 7 can still
    // go. The damage time itself is stored uncut.
    plot->fields.dmg_total_time = 40 * 3600;  // ten periods of 4 hours
    gauge();
    eng.step();
    info->check_wet_time_v2();
    EXPECT_EQ(plot->fields.weather_loss, 7);
    EXPECT_EQ(land(1).mfl_dmg_total, 40 * 3600);

    // Bears no fruit, so there is no share of the 48 hours to work out; however long the damage,
    // its loss stays 0.
    Plot* bare = plant(2, 1000, 0);
    bare->fields.dmg_total_time = 100 * 3600;
    info->check_wet_time_v2();
    EXPECT_EQ(bare->fields.weather_loss, 0);
}

TEST_F(GaugeTest, TheDamageTimeOfTheClosedGameCountsOnceWhenTheFarmIsFoundDry) {
    Plot* stamped = plant(1, 100);
    land(1).mfl_dmg_total = 600;
    Plot* unstamped = plant(2, 100);
    land(2).mfl_dry_time = QelShare::DefaultTime;
    land(2).mfl_dmg_total = 300;
    farm().mf_water = 30;
    advance(8 * 3600);
    // Counts the soil's use as charged up to now, so the closed 8 hours act only as damage time
    // and the water stays at 30.
    farm().mf_update_time = now();
    gauge();
    eng.step();
    // The closed time since the stamp counts; a plot never stamped keeps its stored total.
    EXPECT_NEAR(stamped->fields.dmg_total_time, 8 * 3600 + 600, 1);
    EXPECT_NEAR(unstamped->fields.dmg_total_time, 300, 1);
    play(1, 10);
    // 8 hours and 610 seconds hold two full periods of 4 hours. The stamp then moves to now, so
    // the closed time cannot be added a second time.
    EXPECT_EQ(stamped->fields.weather_loss, 2);
    EXPECT_EQ(land(1).mfl_dry_time, now());
    EXPECT_NEAR(land(1).mfl_dmg_total, 8 * 3600 + 610, 1);
}

TEST_F(GaugeTest, PredictsWhenTheWaterReachesFifty) {
    farm().mf_water = 80;
    gauge();
    eng.step();
    EXPECT_EQ(info->TooDry_Judge(), earth_info_con::kNoPrediction);
    EXPECT_EQ(farm().mf_dry_time, earth_info_con::kNoPrediction);

    // Planting is noticed on the next frame: two plots drink 30 water in 15 hours.
    plant(1, 100);
    plant(2, 100);
    eng.step();
    EXPECT_EQ(info->earth_crop(), 2);
    EXPECT_EQ(farm().mf_dry_time, hoursFromNow(15));
}

TEST_F(GaugeTest, PlantingOnADryFarmCostsEveryPlotWithoutLossOneFruitAtOnce) {
    Plot* hurt = plant(1, 100);
    hurt->fields.weather_loss = 3;
    Plot* fresh = plant(2, 100);
    farm().mf_water = 40;
    farm().mf_dry_time = hoursFromNow(1);
    gauge();
    eng.step();
    // A third growing plot appearing while the gauge runs is what marks a planting. The 5 seconds
    // that follow let the test tell a fresh dry stamp from one set earlier.
    plant(3, 100);
    advance(5);
    eng.step();
    EXPECT_EQ(hurt->fields.weather_loss, 3);
    EXPECT_EQ(fresh->fields.weather_loss, 1);
    EXPECT_EQ(land(2).mfl_weather_loss, 1);
    EXPECT_EQ(land(2).mfl_dry_time, now());
    // The loss of 3 was set on the plot alone; a stored row still at 0 shows that a plot already
    // hurt is passed over entirely.
    EXPECT_EQ(land(1).mfl_weather_loss, 0);
    EXPECT_EQ(farm().mf_dry_time, earth_info_con::kNoPrediction);
}

TEST_F(GaugeTest, PlotsLoadingAfterTheGaugeAreNotTakenForANewPlanting) {
    plant(1, 100);
    // Removes the plot's object but keeps its stored row, as when the plot loads after the gauge.
    // The growing count then rises through loading alone, which must cost no fruit.
    for (const auto& o : eng.objects())
        if (o->name() == "earth_1") eng.destroyImmediate(o.get());
    farm().mf_water = 40;
    gauge();
    auto* plot = engine::GameObject::create("earth_1")->addComponent<FieldPlot>();  // loads when it starts
    eng.step(2);
    EXPECT_EQ(plot->fields.seed_code, "Seed_Tomato");
    EXPECT_EQ(plot->fields.weather_loss, 0);
    EXPECT_EQ(land(1).mfl_weather_loss, 0);
}

TEST_F(GaugeTest, AnEmptyGaugeWritesOffTheRemainingFruitOnce) {
    Plot* robbed = plant(1, 100);
    land(1).mfl_bug_loss = 2;
    land(1).mfl_weather_loss = 1;
    Plot* whole = plant(2, 100);
    // One empty gauge is enough, as the water is left alone. The robbed plot has 12 - 2 - 1 = 9
    // fruit left, which brings its weather loss from 1 to 10.
    farm().mf_muck = 0;
    gauge();
    eng.step();
    EXPECT_EQ(land(1).mfl_weather_loss, 10);
    EXPECT_EQ(robbed->fields.weather_loss, 10);
    EXPECT_EQ(land(2).mfl_weather_loss, 12);
    EXPECT_EQ(whole->fields.weather_loss, 12);

    // Nothing left to lose: later frames do not hold the delayed upload back.
    const float deadline = earth_sql::UpdateTophotonTime;
    eng.step(5);
    EXPECT_EQ(land(1).mfl_weather_loss, 10);
    EXPECT_EQ(earth_sql::UpdateTophotonTime, deadline);
}

}  // namespace
}  // namespace soiltest
