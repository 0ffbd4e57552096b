/*
 * Checks how a plot turns the time since planting into a crop stage, a picture and a count of
 * withered fruit, along with the sound and effects that go with it. A test stores a row, or fills
 * the plot's fields by hand, and moves the clock with advance(). Some tests hold the plot still
 * and call load_data and then update_crop themselves to see one stage change at a time; the others
 * let engine frames do it. The row has to be stored before the plot loads it.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/farm/FarmFixture.h"

namespace farmtest {
namespace {

class PlotStages : public FarmTest {
protected:
    // A plot that does not run by itself: the test calls its load and stage advance.
    notian_info* heldPlot(int n) {
        notian_info* p = plot(n);
        p->setEnabled(false);
        return p;
    }
    static std::string melon(const std::string& picture) { return "crop_growth_state/Seed_Watermelon/" + picture; }
};

// One case of the table below: the load fields are expected right after load_data, the next fields
// after one update_crop.
struct LoadCase {
    const char* name;
    double minutesAgo;
    int fruit, bugLoss;
    int loadStage;
    const char* loadPicture;
    int loadWither;
    int nextStage;
    const char* nextPicture;
    int nextWither;
};

// Grow, harvest window and withering 60 minutes each.
TEST_F(PlotStages, LoadShowsTheStageOfTheTimeThatPassedWhileClosedAndTheNextFrameMovesOn) {
    // At 130 minutes growth and window, 120 together, are over, yet loading shows stage 5 and only
    // the next call gives 6. At 200 minutes all 180 are over: loading gives stage 7 with a loss of
    // 9, and the next call limits it to the fruit there are, 6 of 6 but still 9 of 12. Without
    // fruit the crop goes from 1 straight to 7. A raided crop gets its own picture on the next
    // call.
    const LoadCase cases[] = {
        {"sprout", 10, 6, 0, 1, "1", 0, 1, "1", 0},
        {"growing", 50, 6, 0, 1, "1", 0, 2, "2", 0},
        {"ripe", 70, 6, 0, 5, "4", 0, 5, "4", 0},
        {"raided ripe", 70, 6, 2, 5, "4", 0, 5, "4-1", 0},
        {"window closed while away", 130, 6, 0, 5, "4", 0, 6, "5", 0},
        {"withered while away, few fruit", 200, 6, 0, 7, "6", 9, 7, "6", 6},
        {"withered while away, many fruit", 200, 12, 0, 7, "6", 9, 7, "6", 9},
        {"no fruit at all", 1, 0, 0, 1, "1", 0, 7, "6", 0},
    };
    int n = 0;
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        // row() returns the stored row by reference, so the loss can be set before the plot loads
        // it. Each case has its own plot number and can't disturb the others.
        row(n, "Seed_Watermelon", c.minutesAgo, 60, 60, 60, c.fruit).mfl_bug_loss = c.bugLoss;
        notian_info* p = heldPlot(n);
        p->load_data();
        EXPECT_EQ(p->crop_status, c.loadStage);
        EXPECT_EQ(picture(*p), melon(c.loadPicture));
        EXPECT_EQ(p->wither_loss, c.loadWither);
        EXPECT_EQ(p->how_long, std::chrono::minutes(60));
        p->update_crop();
        EXPECT_EQ(p->crop_status, c.nextStage);
        EXPECT_EQ(picture(*p), melon(c.nextPicture));
        EXPECT_EQ(p->wither_loss, c.nextWither);
        EXPECT_EQ(p->crop.get()->name(), notian_info::kCropObject);
        EXPECT_EQ(p->crop.get()->transform()->parent(), p->transform());
    }
}

TEST_F(PlotStages, AGrowingCropReachesItsStageWithinTwoFramesWithTheStageSoundEachTime) {
    row(1, "Seed_Watermelon", 50, 60, 60, 60, 6);
    notian_info* p = plot(1);
    engine.step(1);
    EXPECT_EQ(p->crop_status, 2);
    engine.step(1);
    // 10 of 60 minutes are left, about 0.17 and so under 0.3, which makes stage 3 the right one
    // for this age.
    EXPECT_EQ(p->crop_status, 3);
    EXPECT_EQ(picture(*p), melon("3"));
    EXPECT_EQ(growSounds(), 2);
    engine.step(3);
    // Three more frames in the same stage add no sound.
    EXPECT_EQ(growSounds(), 2);
    // One crop object is left under the plot, its third child.
    ASSERT_EQ(p->transform()->childCount(), 4);
    // An empty plot has two children of its own, so the crop comes at index 2 and the growth
    // effect at 3. Four in all means that the replaced stage objects are gone.
    EXPECT_EQ(p->transform()->child(2)->gameObject(), p->crop.get());
    EXPECT_EQ(p->transform()->child(3)->gameObject()->name(), notian_info::kGrowthEffect);
}

TEST_F(PlotStages, OneFruitWithersEveryTenMinutesAndNeverMoreThanIsLeft) {
    // Six fruit wither over 60 minutes; the harvest window closed 10 minutes ago.
    Member_Farm_Land& land = row(1, "Seed_Watermelon", 130, 60, 60, 60, 6);
    // Two lost to weather and one to bugs leave three of the six fruit, which is the most that can
    // still wither.
    land.mfl_weather_loss = 2;
    land.mfl_bug_loss = 1;
    notian_info* p = heldPlot(1);
    p->load_data();
    // This call only moves the crop from stage 5 to 6; the withered fruit are counted from the
    // next call on.
    p->update_crop();
    ASSERT_EQ(p->crop_status, 6);
    p->update_crop();
    EXPECT_EQ(p->wither_loss, 1);
    advance(10 * 60);
    p->update_crop();
    EXPECT_EQ(p->wither_loss, 2);
    advance(25 * 60);  // 45 minutes: four would have withered, but only three are left
    p->update_crop();
    EXPECT_EQ(p->wither_loss, 3);
    EXPECT_EQ(p->crop_status, 6);
    // With no fruit left the crop is withered before its 60 minutes are up, and the loss stays at
    // 3 instead of going to 6.
    p->update_crop();
    EXPECT_EQ(p->crop_status, 7);
    EXPECT_EQ(p->wither_loss, 3);
    // A clock set back gives no fruit back.
    Member_Farm_Land& other = row(2, "Seed_Watermelon", 125, 60, 60, 60, 6);
    (void)other;
    notian_info* q = heldPlot(2);
    q->load_data();
    q->update_crop();
    // The window closed 5 minutes ago, so the clock now stands 5 minutes before its end. The loss
    // stays at 0 instead of going negative, and the stage isn't taken back.
    advance(-10 * 60);
    q->update_crop();
    EXPECT_EQ(q->crop_status, 6);
    EXPECT_EQ(q->wither_loss, 0);
}

TEST_F(PlotStages, WithNoWitheringTimeTheCropWithersOnTheFrameAfterTheWindowCloses) {
    row(1, "Seed_Watermelon", 119, 60, 60, 0, 6);
    notian_info* p = heldPlot(1);
    p->load_data();
    ASSERT_EQ(p->crop_status, 5);
    // 119 minutes plus these 120 seconds make 121, one past the end of the window at 120.
    advance(120);
    p->update_crop();
    EXPECT_EQ(p->crop_status, 6);
    EXPECT_EQ(p->wither_loss, 0);
    p->update_crop();
    EXPECT_EQ(p->crop_status, 7);
    // With a withering time of 0 there is no span to spread the loss over, so all six fruit go at
    // once.
    EXPECT_EQ(p->wither_loss, 6);
    EXPECT_EQ(picture(*p), melon("6"));
}

TEST_F(PlotStages, ARipeningItemMovesTheEndTimeButKeepsTheGrowTimeOfThePlanting) {
    Member_Farm_Land& land = row(1, "Seed_Watermelon", 10, 60, 60, 60, 6);
    notian_info* p = heldPlot(1);
    p->load_data();
    // The plot has already loaded, so the change to the stored row reaches it only through
    // update_end_time.
    land.mfl_end_time = at(5 * 60);
    p->update_end_time();
    EXPECT_EQ(p->end_time, land.mfl_end_time);
    // Worked out again from the new end it would be 10 + 5 = 15 minutes. 5 of 15 left is 0.33,
    // which is not under 0.3, and the crop would not reach stage 3 below.
    EXPECT_EQ(p->how_long, std::chrono::minutes(60));
    p->update_crop();
    p->update_crop();
    EXPECT_EQ(p->crop_status, 3);  // 5 minutes left is under 0.3 of the 60 planted
    advance(6 * 60);
    p->update_crop();
    EXPECT_EQ(p->crop_status, 5);
}

TEST_F(PlotStages, PracticeModeHoldsGrowingCropsAndShowsARipeOneAsNearlyRipe) {
    manager->practice = 0;
    row(1, "Seed_Watermelon", 50, 60, 60, 60, 6);
    row(2, "Seed_Watermelon", 70, 60, 60, 60, 6);
    notian_info* growing = plot(1);
    notian_info* ripe = plot(2);
    engine.step(3);
    // Three hours are past every stage of both crops, yet neither may move while practice is 0.
    advance(3 * 3600);
    engine.step(2);
    EXPECT_EQ(growing->crop_status, 1);
    EXPECT_EQ(picture(*growing), melon("1"));
    EXPECT_EQ(ripe->crop_status, 5);
    EXPECT_EQ(picture(*ripe), melon("3"));
    // Three frames and two frames make five; the held crop adds none.
    EXPECT_EQ(growSounds(), 5);  // the ripe plot, every frame
    manager->practice = 1;
    engine.step(1);
    // Though its time is long over, the crop moves on by a single stage per frame.
    EXPECT_EQ(growing->crop_status, 2);
    EXPECT_EQ(ripe->crop_status, 6);
}

TEST_F(PlotStages, ANewPlantingMakesItsSeedlingOnTheNextFrame) {
    manager->sound = false;
    notian_info* p = plot(1);
    engine.step(1);
    EXPECT_EQ(p->transform()->childCount(), 2);  // an empty plot: no crop and no growth effect
    p->seed_code = "Seed_Tomato";
    p->start_time = now();
    // The plot is handed the shared template. It must make its own copy of it, so that the
    // template stays as it is for other plantings.
    p->crop = club->Watermelon[0];
    engine.step(1);
    ASSERT_TRUE(p->OK);
    EXPECT_EQ(p->crop_status, 1);
    engine::GameObject* seedling = p->crop.get();
    ASSERT_NE(seedling, club->Watermelon[0].get());
    EXPECT_EQ(seedling->name(), "obj_watermelon_1(Clone)");
    EXPECT_TRUE(seedling->activeSelf());
    EXPECT_EQ(seedling->transform()->parent(), p->transform());
    EXPECT_FLOAT_EQ(seedling->transform()->localScale().x, 0.3f);
    EXPECT_EQ(picture(*p), "crop_growth_state/Seed_Tomato/1");
    EXPECT_FALSE(seedling->getComponent<engine::AudioSource>()->enabled());
    engine::GameObject* sparkle = engine::GameObject::find("Particle_exe_v3(Clone)");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getComponent<engine::ParticleSystem>()->maxParticles, 1);
    // Without an end time yet the stage stays and the plot uses nothing.
    p->reduce_water = 3;
    engine.step(2);
    EXPECT_EQ(p->crop_status, 1);
    // The test set it to 3 by hand, so the 0 must have been written by the plot.
    EXPECT_EQ(p->reduce_water, 0);
}

TEST_F(PlotStages, ASelectedPlotIsTintedAndTheGrowthEffectGoesWhenTheCropRipens) {
    row(1, "Seed_Watermelon", 50, 60, 60, 60, 6);
    notian_info* p = plot(1);
    // The plot takes its scale as the sign of being selected, so no controller is needed here.
    p->transform()->setLocalScale({1.2f, 1.2f, 1});
    engine.step(1);
    auto* sprite = p->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->color, engine::Color::fromBytes(178, 146, 26));
    p->transform()->setLocalScale({1, 1, 1});
    engine.step(2);  // the effect comes once the stage objects replaced at load are gone
    EXPECT_EQ(sprite->color, engine::Color::white());
    EXPECT_NE(p->transform()->find(notian_info::kGrowthEffect), nullptr);
    // 50 and 20 minutes make 70, past the 60 of growth.
    advance(20 * 60);
    engine.step(2);
    EXPECT_EQ(p->crop_status, 5);
    EXPECT_EQ(p->transform()->find(notian_info::kGrowthEffect), nullptr);
}

TEST_F(PlotStages, ThePlantedPlotCountsEveryFrameItSpendsTooDry) {
    row(1, "Seed_Watermelon", 10, 60, 60, 60, 6);
    notian_info* planted = plot(1);
    notian_info* bare = plot(2);
    gauge->water = 40;
    engine.step(1, 0.5);
    EXPECT_FLOAT_EQ(planted->dmg_total_time, 0);  // counted one frame later
    engine.step(4, 0.25);
    // Four frames of 0.25 seconds make 1.0; the 0.5 of the first frame is not in it.
    EXPECT_FLOAT_EQ(planted->dmg_total_time, 1.0f);
    gauge->water = 50;
    engine.step(3, 0.25);
    // At 50 the plot is no longer too dry. The sum stops growing but isn't taken back.
    EXPECT_FLOAT_EQ(planted->dmg_total_time, 1.0f);
    EXPECT_FLOAT_EQ(bare->dmg_total_time, 0);
}

TEST_F(PlotStages, ResetClearsTheRecordButLeavesTheCropObject) {
    row(1, "Seed_Watermelon", 70, 60, 60, 60, 6).mfl_bug_loss = 1;
    notian_info* p = heldPlot(1);
    p->load_data();
    // The object is kept aside because reset_info empties the plot's reference to it. The reset
    // destroys nothing, so the crop object is still there afterwards.
    engine::GameObject* crop = p->crop.get();
    p->reset_info();
    EXPECT_TRUE(p->seed_code.empty());
    EXPECT_TRUE(notian_info::isUnset(p->end_time));
    EXPECT_EQ(p->crop_status, 0);
    EXPECT_EQ(p->bug_loss, 0);
    EXPECT_FALSE(p->crop);
    EXPECT_FALSE(crop->isBeingDestroyed());
}

}  // namespace
}  // namespace farmtest
