// The creature's work: the field check every 30 s that sends it to water or fertilise with what
// it carries, the fertilising run after four plantings, its cheer after a big harvest, and the
// hub's needs decay every 10 s.
#include <gtest/gtest.h>

#include <functional>

#include "CreatureFixture.h"
#include "engine/core/Time.h"
#include "model/Member_Farm.h"

namespace creaturetest {
namespace {

// Runs the creature's work against the clock, one frame of 1/60 s at a time, and checks the
// orders, stocks, farm values and animations that result. The tests write the creature's record
// first, then call build(), then set the gauge readings or push checkTime away, and from there let
// frames pass. The flags on ai (order_water, order_muck, SetPos, muck_and_water, harvest_happy)
// show how far a run has come, so until() waits on them instead of on fixed frame counts.
class FieldWork : public CreatureTest {
protected:
    // Runs before the test body, so a test can still replace both values, as the sleeper's test
    // does before build().
    FieldWork() {
        creature().mm_code = kWakeful;
        setTime(10);
    }
    Member_Farm& farm() { return earth_sql::pubMemberFarm.front(); }
    // Frames of 1/60 s until `done`, at most `limit`; false when it never came.
    bool until(const std::function<bool()>& done, int limit = 2000) {
        // The condition is tested before a frame is played, so one that already holds costs no
        // time. The default of 2000 frames is about 33 s.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            play(1);
        }
        // The loop plays its last frame without looking again; this check lets that frame count.
        return done();
    }
    std::string state() { return ai->elf_ani->currentStateName(); }
    engine::Vector3 workPoint() const { return field->transform()->position() + engine::Vector3{0, 6, 0}; }
};

// shownWater and shownMuck are gauge readings, water and muck the carried stock. A run is ordered
// when the reading is under 70 and at least one unit is carried: 69.9 with 1 water orders, 70 with
// 1 does not, and 69 with no fertiliser does not either.
struct Check {
    const char* name;
    float shownWater, shownMuck;
    int water, muck;
    bool orderWater, orderMuck;
};

class FieldCheck : public FieldWork, public ::testing::WithParamInterface<Check> {};

TEST_P(FieldCheck, OrdersARunForWhatItCanGive) {
    const Check& c = GetParam();
    creature().mm_save_water = c.water;
    creature().mm_save_muck = c.muck;
    build();
    gauge->water = c.shownWater;
    gauge->muck = c.shownMuck;
    play(55);  // not yet a second after the start
    EXPECT_FALSE(ai->order_water || ai->order_muck);
    // 55 + 10 frames are about 1.08 s, so the first check falls between the two plays.
    play(10);
    EXPECT_EQ(ai->order_water, c.orderWater) << c.name;
    EXPECT_EQ(ai->order_muck, c.orderMuck) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Checks, FieldCheck,
                         ::testing::Values(Check{"dry and carrying one water", 69.9f, 80, 1, 5, true, false},
                                           Check{"water at 70 is enough", 70, 80, 1, 5, false, false},
                                           Check{"nothing carried, nothing ordered", 10, 10, 0, 0, false, false},
                                           Check{"both low, both carried", 30, 40, 5, 5, true, true},
                                           Check{"fertiliser low, none carried", 80, 69, 5, 0, false, false}),
                         [](const ::testing::TestParamInfo<Check>& info) {
                             // GoogleTest accepts letters, digits and underscores in a parameter
                             // name, so the index serves here and the readable name goes into the
                             // failure text.
                             return "case" + std::to_string(info.index);
                         });

struct Pour {
    const char* name;
    int carried;
    double farmGain;
    int left;
};

class WateringRun : public FieldWork, public ::testing::WithParamInterface<Pour> {};

// The creature walks to the field, waters it with what it carries (up to a shown 80), pays
// the effort, and goes home when its watering animation ends.
TEST_P(WateringRun, PoursWhatItCarries) {
    const Pour& p = GetParam();
    creature().mm_save_water = p.carried;
    // With no fertiliser carried there is a single kind of run, which the later check for one
    // charge relies on.
    creature().mm_save_muck = 0;
    build();
    gauge->water = 60;
    const double before = farm().mf_water;
    ASSERT_TRUE(until([&] { return ai->order_water; }, 120));
    // until() returns straight after the frame that sets SetPos, so stock, farm and strength must
    // already have changed on arrival, before the animation starts.
    ASSERT_TRUE(until([&] { return ai->SetPos; })) << "it reaches the field";
    EXPECT_LT(engine::Vector3::distance(positionOf("elf_v7_3d"), workPoint()), 0.5f);
    EXPECT_NEAR(farm().mf_water - before, p.farmGain, 1e-4) << p.name;
    EXPECT_EQ(creature().mm_save_water, p.left) << p.name;
    EXPECT_EQ(creature().mm_str.toString(), "77.00") << "80 less (100 - 40) x 5 %";
    EXPECT_EQ(object("nubu_wearing")->getComponent<nubu_warning>()->water, p.left) << "the sign was told";
    play(1);
    EXPECT_EQ(state(), "water");
    // Read while the run is still on, so that its end must account for exactly one refresh.
    const int refreshes = gauge->refreshes;
    ASSERT_TRUE(until([&] { return !ai->order_water; }, 200)) << "the animation's end ends the run";
    EXPECT_FALSE(ai->muck_time);
    EXPECT_FALSE(ai->SetPos);
    EXPECT_TRUE(ai->Inplace);
    EXPECT_EQ(gauge->refreshes, refreshes + 1);
    EXPECT_EQ(creature().mm_str.toString(), "77.00") << "one run, one charge";
    play(200);
    EXPECT_LT(engine::Vector3::distance(positionOf("elf_v7_3d"), ai->o_elf_pos), 0.5f) << "back home";
}

// The gauge starts at 60, leaving room for 80 - 60 = 20. Five carried go whole; of 50, 20 are
// poured and 30 stay.
INSTANTIATE_TEST_SUITE_P(Pours, WateringRun,
                         ::testing::Values(Pour{"some: all of it", 5, 5, 0}, Pour{"enough: up to 80", 50, 20, 30}),
                         [](const ::testing::TestParamInfo<Pour>& info) {
                             return "case" + std::to_string(info.index);
                         });

// A sleeping creature gets up for an ordered run and goes back to bed afterwards.
TEST_F(FieldWork, ASleeperGetsUpToWork) {
    creature().mm_code = kSleeper;
    creature().mm_save_water = 0;
    creature().mm_save_muck = 20;
    setTime(18, 30);
    build();
    gauge->muck = 50;
    // Keeps the field check away until the creature is seen asleep; the 0 below makes it due at
    // once.
    ai->checkTime = 1e9f;
    ASSERT_TRUE(until([&] { return !shownRestSprites().empty(); }, 300));
    ai->checkTime = 0;
    ASSERT_TRUE(until([&] { return ai->SetPos; }));
    EXPECT_TRUE(plain()->enabled());
    EXPECT_TRUE(shownRestSprites().empty());
    EXPECT_EQ(creature().mm_save_muck, 0);
    EXPECT_NEAR(farm().mf_muck, 120, 1e-4);
    ASSERT_TRUE(until([&] { return !ai->order_muck; }, 200));
    ASSERT_TRUE(until([&] { return !shownRestSprites().empty(); }, 400)) << "back to its sleep spot";
}

// animations lists the work states in the order they must appear, fertiliser before water; both is
// the expected muck_and_water flag.
struct Planting {
    const char* name;
    int water, muck;
    std::vector<std::string> animations;
    bool both;
};

class PlantingRun : public FieldWork, public ::testing::WithParamInterface<Planting> {};

// Four plantings send the creature to the field with whatever it carries.
TEST_P(PlantingRun, FertilisesAfterFourPlantings) {
    const Planting& c = GetParam();
    creature().mm_save_water = c.water;
    creature().mm_save_muck = c.muck;
    build();
    // Both readings are above 70, so the plantings are the sole reason to go.
    gauge->water = 75;
    gauge->muck = 90;
    ai->checkTime = 1e9f;  // no field check
    for (int i = 0; i < 3; ++i) ai->setPlanting_crop(ai->planting_crop() + 1);
    play(30);
    EXPECT_FALSE(ai->atWork()) << "three plantings are not enough";
    ai->setPlanting_crop(ai->planting_crop() + 1);
    // The counter goes back to 0 even when nothing is carried; in that case the place is not
    // checked.
    ASSERT_TRUE(until([&] { return ai->planting_crop() == 0; })) << c.name;
    if (!c.animations.empty()) {
        EXPECT_LT(engine::Vector3::distance(positionOf("elf_v7_3d"), workPoint()), 0.5f) << "it works at the field";
    }
    EXPECT_EQ(ai->muck_and_water, c.both);
    // A run uses 10 fertiliser and 5 water, so 20 and 20 become 10 and 15; an empty stock stays at
    // 0 and does not go negative.
    EXPECT_EQ(creature().mm_save_muck, c.muck > 0 ? c.muck - 10 : 0);
    EXPECT_EQ(creature().mm_save_water, c.water > 0 ? c.water - 5 : 0);
    std::vector<std::string> played;
    for (int i = 0; i < 400; ++i) {
        play(1);
        const std::string s = state();
        // Notes a work state when it differs from the last one noted. Other states in between are
        // passed over, so one animation lasting many frames counts once.
        if ((s == "muck" || s == "water") && (played.empty() || played.back() != s)) played.push_back(s);
    }
    EXPECT_EQ(played, c.animations) << c.name;
    EXPECT_FALSE(ai->muck_and_water);
    EXPECT_FALSE(ai->atWork());
}

INSTANTIATE_TEST_SUITE_P(Stock, PlantingRun,
                         ::testing::Values(Planting{"both carried", 20, 20, {"muck", "water"}, true},
                                           Planting{"fertiliser only", 0, 20, {"muck"}, false},
                                           Planting{"nothing carried", 0, 0, {}, false}),
                         [](const ::testing::TestParamInfo<Planting>& info) {
                             return "case" + std::to_string(info.index);
                         });

// 10 fruit and, 30 s later, 21 more make 31, one above the 30 that bring no cheer. The flag is up
// at once, drops when the creature is home, and the animation shows a frame later.
TEST_F(FieldWork, ThirtyOneFruitWithinAMinuteAreCheered) {
    build();
    ai->checkTime = 1e9f;
    play(40);
    ai->update_time(10);
    play(30 * 60);
    ai->update_time(21);
    EXPECT_TRUE(ai->harvest_happy);
    EXPECT_TRUE(ai->atWork());
    ASSERT_TRUE(until([&] { return !ai->harvest_happy; }, 300));
    EXPECT_LT(engine::Vector3::distance(positionOf("elf_v7_3d"), ai->o_elf_pos), 0.5f) << "it cheers at home";
    EXPECT_EQ(ai->harvest_crop, 0);
    EXPECT_NEAR(ai->time, engine::Time::time() + 60, 0.05) << "a new window from the cheer";
    play(1);
    EXPECT_EQ(state(), "harvest_happy");
}

TEST_F(FieldWork, AHarvestAfterAPauseOnlyOpensAWindow) {
    build();
    ai->checkTime = 1e9f;
    play(40);
    ai->update_time(31);
    EXPECT_FALSE(ai->harvest_happy);
    // 61 s outlast the 60 s window, so the next 5 fruit raise the count to 31 + 5 = 36 without a
    // cheer. One more inside the new window is enough.
    play(61 * 60);
    ai->update_time(5);
    EXPECT_FALSE(ai->harvest_happy) << "a new window; the 36 fruit counted so far stay";
    EXPECT_EQ(ai->harvest_crop, 36);
    ai->update_time(1);
    EXPECT_TRUE(ai->harvest_happy);
}

TEST_F(FieldWork, TheNeedsDecayEveryTenSeconds) {
    build();
    const int atStart = link.mascotUploads;
    EXPECT_GE(atStart, 1) << "once at the start";
    play(9 * 60);
    EXPECT_EQ(link.mascotUploads, atStart);
    const DateTime before = creature().mm_update;
    play(2 * 60);
    // 9 + 2 = 11 s have passed the first mark; 20 s more make 31 and pass those at 20 and 30,
    // hence three in all.
    EXPECT_EQ(link.mascotUploads, atStart + 1);
    EXPECT_GT(creature().mm_update, before);
    play(20 * 60);
    EXPECT_EQ(link.mascotUploads, atStart + 3);
}

}  // namespace
}  // namespace creaturetest
