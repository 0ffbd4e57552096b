// The battle's plot copies: the stage a crop is found at and the stage clock while the battle
// runs, the fruit the pest can still take, and the defended plot's bites.
#include <gtest/gtest.h>

#include "tests/farm/BattleFixture.h"

namespace battletest {
namespace {

using BattlePlotTest = BattleTest;

TEST_F(BattlePlotTest, ACropIsFoundAtItsStageWithItsPictureAndFruitLeft) {
    struct Case {
        const char* what;
        double ripeIn, window;
        int fruit;
        int status;
        const char* picture;
        int witherLoss, left;
    };
    // Withering over 60 minutes, half of it gone: one fruit in six minutes → 5 of 10.
    // Found withered: 9 lost whatever the yield (kept as specified), so 10 fruit leave 1.
    const Case cases[] = {
        {"growing", 30, 60, 10, 2, "2", 0, 10},        {"ripe", -10, 60, 10, 5, "4", 0, 10},
        {"withering", -90, 60, 10, 6, "5", 5, 5},      {"withered", -200, 60, 10, 7, "6", 9, 1},
        {"withered small", -200, 60, 9, 7, "6", 9, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        row(n, c.ripeIn, c.window, c.fruit);
        battle_notian_info* p = plot(n);
        EXPECT_EQ(p->crop_status, c.status) << c.what;
        EXPECT_EQ(picture(*p), "crop_growth_state/Seed_Oranges/" + std::string(c.picture)) << c.what;
        EXPECT_EQ(p->wither_loss, c.witherLoss) << c.what;
        EXPECT_EQ(p->real_get_count, c.left) << c.what;
        EXPECT_EQ(p->seed_code, "Seed_Oranges");
    }
}

TEST_F(BattlePlotTest, FruitLeftCountsPestAndWitherLossesButNeverGoesBelowNothing) {
    row(1, -10, 60, 10, 3);
    battle_notian_info* p = plot(1);
    EXPECT_EQ(p->real_get_count, 7);
    p->bug_loss = 12;
    eng.step(1);
    EXPECT_EQ(p->real_get_count, 0);
    // The weather's loss is not the pest's to take from.
    p->bug_loss = 2;
    p->weather_loss = 5;
    eng.step(1);
    EXPECT_EQ(p->real_get_count, 8);
}

TEST_F(BattlePlotTest, ACropRipensAndWithersWhileTheBattleRuns) {
    row(1, 1, 10, 6);
    battle_notian_info* p = plot(1);
    eng.step(1);
    EXPECT_EQ(p->crop_status, 3);
    const int sounds = audio->plays("grow");
    advance(90);
    eng.step(1);
    EXPECT_EQ(p->crop_status, 5);
    EXPECT_EQ(picture(*p), "crop_growth_state/Seed_Oranges/4");
    EXPECT_EQ(audio->plays("grow"), sounds + 1);
    // Bitten: the ripe picture with bites, made once.
    p->bug_loss = 1;
    eng.step(1);
    engine::GameObject* bitten = p->crop.get();
    eng.step(1);
    EXPECT_EQ(picture(*p), "crop_growth_state/Seed_Oranges/4-1");
    EXPECT_EQ(p->crop.get(), bitten);
    advance(10 * 60);
    eng.step(1);
    EXPECT_EQ(p->crop_status, 6);
    EXPECT_EQ(picture(*p), "crop_growth_state/Seed_Oranges/5");
    advance(5 * 60);
    eng.step(1);
    EXPECT_EQ(p->wither_loss, 3);
    EXPECT_EQ(p->real_get_count, 2);
}

TEST_F(BattlePlotTest, APlotWithoutARowOrWithoutAWitherWindowTakesNothing) {
    battle_notian_info* bare = plot(4);
    EXPECT_EQ(bare->crop_status, 0);
    EXPECT_EQ(bare->real_get_count, 0);
    EXPECT_EQ(bare->crop.get(), nullptr);

    Member_Farm_Land& land = row(2, -30, 10, 6);
    land.mfl_wither_time = land.mfl_harvest_time;
    battle_notian_info* p = plot(2);
    EXPECT_EQ(p->crop_status, 7);
    EXPECT_EQ(p->wither_loss, 9);
    // Another farm's row of that number is not this battle's.
    row(3, -10, 60, 5).mf_gu_id = guid("aaaaaaaa-0000-0000-0000-000000000009");
    EXPECT_EQ(plot(3)->crop_status, 0);
}

}  // namespace
}  // namespace battletest
