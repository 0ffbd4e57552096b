// The farm map's backdrop and scenery: the day/night change times through the year, the
// backdrop of the real layout by the device clock and the rain, the windmill's gusts, the
// flowers that bend with it and the growth sparkle's hearts.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "farm/PlaneEffect.h"
#include "farm/background_judge.h"
#include "farm/notian_change.h"
#include "farm/tpx_flower_con.h"
#include "farm/txg_windmill.h"
#include "farm/weather_manager.h"
#include "net/QelPhoton_Manager.h"
#include "tests/farm/FarmSceneFixture.h"

namespace farmtest {
namespace {

std::string hhmm(const DateTime& t) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", t.hour(), t.minute());
    return text;
}

TEST(BackdropChangeTimes, MoveThroughTheYear) {
    struct Case {
        DateTime now;
        const char* morning;
        const char* evening;
    };
    const Case cases[] = {
        {DateTime(2023, 3, 1, 12, 0), "06:25", "18:04"},    // 44 days after 16 Jan, 90 after 1 Dec
        {DateTime(2024, 1, 1, 12, 0), "06:33", "17:28"},    // both from the year before
        {DateTime(2024, 1, 16, 6, 42), "06:39", "17:37"},   // a minute before the morning anchor
        {DateTime(2024, 6, 21, 12, 0), "05:15", "19:11"},   // the mornings already later again
        {DateTime(2024, 9, 15, 12, 0), "05:50", "18:04"},   // the evenings earlier since 1 July
        {DateTime(2024, 12, 31, 12, 0), "06:33", "16:52"},  // from this year's 1 December
    };
    for (const Case& c : cases) {
        DateTime m, n;
        background_judge::changeTimes(c.now, m, n);
        EXPECT_EQ(hhmm(m), c.morning) << c.now.year() << "-" << c.now.month() << "-" << c.now.day();
        EXPECT_EQ(hhmm(n), c.evening) << c.now.year() << "-" << c.now.month() << "-" << c.now.day();
        EXPECT_EQ(m.day(), c.now.day());
        EXPECT_EQ(n.second(), 0);
    }
    // At an anchor's very moment a change time keeps what it was.
    DateTime m(2000, 1, 1), n(2000, 1, 1);
    background_judge::changeTimes(DateTime(2024, 7, 1, 18, 50), m, n);
    EXPECT_EQ(n, DateTime(2000, 1, 1));
    EXPECT_NE(m, DateTime(2000, 1, 1));
    background_judge::changeTimes(DateTime(2024, 6, 4, 5, 9), m, n);
    EXPECT_EQ(hhmm(m), "05:20");  // kept from 1 July
}

class BackdropTest : public FarmSceneTest {
protected:
    BackdropTest() { engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>(); }
    static background_judge* judge() {
        return engine::GameObject::find("Game_manager")->getComponent<background_judge>();
    }
    static std::string shown() {
        return engine::GameObject::find("background")->getComponent<engine::SpriteRenderer>()->sprite->path;
    }
};

TEST_F(BackdropTest, MorningRainAndNightByTheClock) {
    load();  // 1 June 09:00
    background_judge* b = judge();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->NowMode(), 0);
    EXPECT_EQ(shown(), "map_bg/morning");
    weather_manager* weather = engine::GameObject::find("Game_manager")->getComponent<weather_manager>();
    weather->raining = true;
    eng.step(2);
    EXPECT_EQ(b->NowMode(), 2);
    EXPECT_EQ(shown(), "map_c/tpe_1c");

    // Rain at night keeps the night picture.
    eng.manualDeviceClock()->set(engine::DateTime::fromParts(2024, 6, 1, 23, 0, 0));
    eng.step(1);
    EXPECT_EQ(b->NowMode(), 1);
    EXPECT_EQ(shown(), "map_bg/night");
    weather->raining = false;
    eng.step(2);
    // Past midnight the change times still carry yesterday's date: night until they are worked
    // out again, two hours of play after the last time.
    eng.manualDeviceClock()->set(engine::DateTime::fromParts(2024, 6, 2, 9, 0, 0));
    eng.step(1);
    EXPECT_EQ(b->NowMode(), 1);
    eng.step(1, 7200);
    eng.step(1);
    EXPECT_EQ(b->NowMode(), 0);
    EXPECT_EQ(shown(), "map_bg/morning");
}

TEST_F(BackdropTest, TheWindmillsGustsAndTheFlowersThatBendWithIt) {
    ASSERT_TRUE(eng.scenes().loadNow("txg_1"));
    eng.step(1, 0.1);
    auto* mill = engine::GameObject::find("windmill")->getComponent<txg_windmill>();
    auto* flowers = engine::GameObject::find("flowers")->getComponent<tpx_flower_con>();
    ASSERT_NE(mill, nullptr);
    ASSERT_NE(flowers, nullptr);
    const float calm = mill->o_speed;
    float fastest = calm;
    for (int i = 0; i < 300; ++i) {
        eng.step(1, 0.1);
        fastest = std::max(fastest, mill->speed);
        EXPECT_GE(mill->speed, calm);
    }
    EXPECT_GT(fastest, calm);
    // A still windmill lets the flowers come back to rest; a storm bends them away.
    mill->lerp_float = 1e6f;
    for (int i = 0; i < 200; ++i) eng.step(1, 0.01);
    const float resting = flowers->flower_3->transform()->localEulerAngles().z;
    mill->o_speed = 2000;
    for (int i = 0; i < 200; ++i) eng.step(1, 0.01);
    const float bent = std::remainder(flowers->flower_3->transform()->localEulerAngles().z - resting, 360.0f);
    EXPECT_LT(bent, -15);
    // Without slowing down the gusts add up.
    mill->o_speed = calm;
    mill->speed = calm;
    mill->lerp_float = 0;
    for (int i = 0; i < 300; ++i) eng.step(1, 0.1);
    EXPECT_GT(mill->speed, calm + 600);
}

TEST_F(BackdropTest, TheGrowthSparkleBecomesBlinkingHeartsOnSkin10) {
    load();
    engine::GameObject::find("Game_manager")->getComponent<notian_change>()->Farm_Skin_Code = "Skin_10";
    // Beside a plot's own children (the plots' controller places and removes its own copies).
    engine::GameObject* plot = engine::GameObject::create("plot");
    engine::GameObject::create("crop", plot->transform());
    auto prefab = engine::Resources::load<engine::Prefab>("effect/PlaneEffect");
    ASSERT_TRUE(prefab);
    engine::GameObject* sparkle = engine::instantiate(*prefab, plot->transform());
    sparkle->transform()->setAsFirstSibling();
    eng.step(1);
    EXPECT_EQ(plot->transform()->child(plot->transform()->childCount() - 1), sparkle->transform());
    auto* particles = sparkle->getComponent<engine::ParticleSystem>();
    ASSERT_TRUE(particles->material);
    EXPECT_EQ(particles->material, sparkle->getComponent<PlaneEffect>()->LoveHeart);
    EXPECT_FLOAT_EQ(particles->colorOverLifetime.evaluate(0.3f).a, 1);
    EXPECT_FLOAT_EQ(particles->colorOverLifetime.evaluate(0.4f).a, 0);
    EXPECT_FLOAT_EQ(particles->colorOverLifetime.evaluate(0.7f).a, 1);
    // Another object made last is passed again.
    engine::GameObject::create("late", plot->transform());
    eng.step(1);
    EXPECT_EQ(plot->transform()->child(plot->transform()->childCount() - 1), sparkle->transform());
}

}  // namespace
}  // namespace farmtest
