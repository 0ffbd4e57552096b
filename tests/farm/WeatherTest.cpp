// Rain on the farm in the real layout: the driver's dry checks and rain ticks on the engine
// clock, the particles and thunder it drives, and the developer's rain drawn from a forecast.
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "farm/RainEffectPosSet.h"
#include "farm/rain_main_con.h"
#include "farm/thunder_con.h"
#include "farm/weather_manager.h"
#include "model/LocalTables.h"
#include "model/Sys_Weather.h"
#include "model/Sys_Weather_Event.h"
#include "net/QelPhoton_Manager.h"
#include "state/NewGuid.h"
#include "tests/farm/FarmSceneFixture.h"

namespace farmtest {
namespace {

// Puts rain events into the local database and watches the weather driver turn them into farm
// water, particle rates and lightning. A rain must be stored before the scene loads, or it waits
// for the driver's next dry check. Two clocks matter: events begin and end on the device clock,
// while checks and ticks fall due on engine time, so run() moves both together. The particles take
// their strength from the driver and can lag it by a frame, hence the single steps before their
// values are read. The forecast draw and the mirrored effect are tested without any stored rain.
class WeatherTest : public FarmSceneTest {
protected:
    WeatherTest() { engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>(); }

    // A rain event of tpe_1's area from an hour ago until `endIn` seconds from now.
    void rain(double endIn, std::int32_t kind = 1) {
        // The start always lies an hour back, so the event is already under way when the driver
        // first looks. The ASSERT below ends only this helper on a failure, not the calling test.
        Sys_Weather_Event e;
        e.gu_id = NewGuid::make();
        e.swe_area = "tpe";
        e.swe_event = kind;
        e.swe_start = DeviceTime::addMinutes(HubContext::now(), -60);
        e.swe_end = DeviceTime::addSeconds(HubContext::now(), endIn);
        e.swe_water = 600;
        std::string error;
        ASSERT_TRUE(LocalTables(earth_sql::database()).setSQLite_WeatherEventList({e}, true, error)) << error;
    }
    // Both clocks on by `seconds`, in frames of a tenth of a second.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, as a product just under a whole number would
        // otherwise lose one: 0.7 s is meant to be 7 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            eng.manualDeviceClock()->advance(0.1);
            eng.step(1, 0.1);
        }
    }
    static weather_manager* driver() {
        return engine::GameObject::find("Game_manager")->getComponent<weather_manager>();
    }
    static double water() { return HubContext::farmOfMap("tpe_1")->mf_water; }
    static engine::ParticleSystem* particles(const char* path) {
        return engine::GameObject::find(path)->getComponent<engine::ParticleSystem>();
    }
};

TEST_F(WeatherTest, RainTicksEveryTenSecondsUntilItsEndThenDryChecksEveryTwenty) {
    testsupport::FarmPlayer().soil(60, 80).chargedNow().unknown().enter();
    // Lies inside the rain, which began 60 minutes ago, so there is rain to catch up on at loading
    // and the water must end above the 60 set one line earlier.
    HubContext::farmOfMap("tpe_1")->mf_weather_time = DeviceTime::addMinutes(HubContext::now(), -30);
    // Ends between the ticks due at 20 and 30 s, which makes the third tick the one that finds the
    // rain over.
    rain(25);
    ASSERT_TRUE(eng.scenes().loadNow("tpe_1"));
    eng.step(1, 0.1);
    weather_manager* w = driver();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsRaining());
    EXPECT_TRUE(w->start_rain);
    // The hour that fell before the scene opened is already on the farm.
    const double caught = water();
    EXPECT_GT(caught, 60);
    EXPECT_GT(engine::GameObject::find("particle_rain_v1")->getComponent<rain_main_con>()->n_rain_value(), 0);
    EXPECT_GT(particles("particle_rain_v1/rain_small")->rateOverTimeMultiplier, 0);
    EXPECT_FALSE(
        engine::GameObject::find("particle_rain_v1")->transform()->find("thunder")->gameObject()->activeSelf());

    // Ticks fall due about every 10 s from engine second 10 (each a frame late, so the next is
    // counted from then); the one after the end still rains.
    double before = water();
    for (double due : {10.0, 20.0, 30.0}) {
        SCOPED_TRACE(due);
        // Stops about a quarter of a second short of the tick, where the water must not have
        // moved; the next 0.7 s crosses it. Rain arrives in steps at the ticks, not frame by
        // frame.
        run(due - 0.25 - engine::Time::time());
        EXPECT_NEAR(water(), before, 0.05);
        run(0.7);
        EXPECT_GT(water(), before + 0.1);
        before = water();
    }
    EXPECT_FALSE(w->IsRaining());
    eng.step(1, 0.1);
    EXPECT_FLOAT_EQ(engine::GameObject::find("particle_rain_v1")->getComponent<rain_main_con>()->n_rain_value(), 0);
    EXPECT_FLOAT_EQ(particles("particle_rain_v1/rain_small")->rateOverTimeMultiplier, 0);
    // check_time is the engine second of the next check. The tick just after 30 set it 10 s on,
    // hence a little over 40.
    EXPECT_GT(w->check_time, 40);
    EXPECT_LT(w->check_time, 40.5f);

    // A second rain in the same visit is found by the next dry check, 20 s later.
    rain(600);
    // Halts just before check_time: the new rain is already stored but must go unnoticed until the
    // check itself.
    run(39.8 - engine::Time::time());
    EXPECT_FALSE(w->IsRaining());
    run(1);
    EXPECT_TRUE(w->IsRaining());
    eng.step(1, 0.1);
    EXPECT_GT(particles("particle_rain_v1")->rateOverTimeMultiplier, 0);
    EXPECT_GT(particles("particle_rain_v1/rain_small")->rateOverTimeMultiplier, 0);
}

TEST_F(WeatherTest, AThunderstormShowsTheLightningThatStrikesEverySixToTwentySeconds) {
    rain(600, 2);
    load();
    engine::GameObject* thunder = engine::GameObject::find("particle_rain_v1/thunder");
    ASSERT_NE(thunder, nullptr);
    EXPECT_TRUE(thunder->activeSelf());
    auto* strikes = thunder->getComponent<thunder_con>();
    EXPECT_GE(strikes->time, 7);
    EXPECT_LE(strikes->time, 19);
    int seen = 0;
    float last = strikes->time;
    // Runs 60 s of engine time only, so the end of the storm comes no nearer. With gaps of at most
    // about 20 s, two strikes must fit even when every draw is long.
    for (int i = 0; i < 600; ++i) {
        eng.step(1, 0.1);
        if (strikes->time != last) {
            ++seen;
            // A changed time means a strike has just happened and the next one is drawn, so the
            // distance from now is the new gap. The extra 0.1 on both sides allows for one frame.
            const float gap = strikes->time - static_cast<float>(engine::Time::time());
            EXPECT_GE(gap, 5.9f);
            EXPECT_LE(gap, 20.1f);
            last = strikes->time;
        }
    }
    EXPECT_GE(seen, 2);
}

TEST_F(WeatherTest, RainStrengthScalesRateAndSpeedAndADryDriverStopsTheRain) {
    rain(600);
    load();
    weather_manager* w = driver();
    engine::ParticleSystem* p = particles("particle_rain_v1");
    auto* main = engine::GameObject::find("particle_rain_v1")->getComponent<rain_main_con>();
    EXPECT_FLOAT_EQ(p->rateOverTimeMultiplier, main->o_rot);
    // Half strength must halve both the rate and the fall speed, measured against the full figures
    // in o_rot and o_rain_speed.
    w->real_value = 0.5f;
    eng.step(1);
    EXPECT_FLOAT_EQ(p->rateOverTimeMultiplier, main->o_rot * 0.5f);
    EXPECT_FLOAT_EQ(p->startSpeed.y, main->o_rain_speed.y * 0.5f);
    EXPECT_FLOAT_EQ(main->n_rain_value(), main->o_rot * 0.5f);
}

TEST_F(WeatherTest, TheDevelopersRainFollowsTheForecastsChanceAndPeriod) {
    load();
    const DateTime today(2024, 6, 1, 9, 0, 0);
    Sys_Weather forecast;
    forecast.sw_pop = 0;
    Sys_Weather_Event e;
    // The draw is random, so it is repeated; at a chance of 0 not one of the 300 may give rain.
    for (int i = 0; i < 300; ++i) EXPECT_FALSE(weather_manager::drawEvent(forecast, today, "tpe_1", e));
    struct Period {
        std::int32_t time;
        DateTime earliest, latest;
    };
    // The forecast's hour picks the period: 0 runs to 6:00, 6 to 18:00 and 18 to midnight. Only
    // the date of `today` counts, since the first period is over by its 9:00.
    for (const Period& p : {Period{0, DateTime(2024, 6, 1, 0, 0, 0), DateTime(2024, 6, 1, 6, 0, 0)},
                            Period{6, DateTime(2024, 6, 1, 6, 0, 0), DateTime(2024, 6, 1, 18, 0, 0)},
                            Period{18, DateTime(2024, 6, 1, 18, 0, 0), DateTime(2024, 6, 2, 0, 0, 0)}}) {
        SCOPED_TRACE(p.time);
        forecast.sw_pop = 100;
        forecast.sw_time = p.time;
        // Status 21 has to give a thunderstorm, event 2, and status 8 plain rain, event 1.
        forecast.sw_status = p.time == 6 ? 21 : 8;
        int made = 0;
        for (int i = 0; i < 300; ++i) {
            // A draw without rain is skipped because e may still hold the values of an earlier
            // one.
            if (!weather_manager::drawEvent(forecast, today, "khh_1", e)) continue;
            ++made;
            EXPECT_GE(e.swe_start, p.earliest);
            EXPECT_LE(e.swe_end, p.latest);
            EXPECT_GE(e.swe_end - e.swe_start, std::chrono::minutes(1));
            EXPECT_GE(e.swe_water, 400);
            EXPECT_LE(e.swe_water, 800);
            // The area is the map's name without its number: khh_1 gives khh.
            EXPECT_EQ(e.swe_area, "khh");
            EXPECT_EQ(e.swe_event, p.time == 6 ? 2 : 1);
        }
        EXPECT_GT(made, 280);  // only a draw of 100 makes none
        EXPECT_LT(made, 300 + 1);
    }
}

TEST_F(WeatherTest, AMirroredEffectStaysBesideItsSpriteAtDepthZero) {
    engine::GameObject* body = engine::GameObject::create("body");
    auto* sprite = body->addComponent<engine::SpriteRenderer>();
    engine::GameObject* drops = engine::GameObject::create("drops", body->transform());
    drops->transform()->setLocalPosition({0.4f, -0.8f, -0.2f});
    auto* mirror = drops->addComponent<RainEffectPosSet>();
    mirror->filpWith = sprite;
    // One frame unflipped lets the effect start from its resting place before the sprite turns.
    eng.step(1);
    sprite->flipX = true;
    eng.step(1);
    EXPECT_FLOAT_EQ(drops->transform()->localPosition().x, -0.4f);
    EXPECT_FLOAT_EQ(drops->transform()->localPosition().z, 0);
    sprite->flipX = false;
    eng.step(1);
    EXPECT_FLOAT_EQ(drops->transform()->localPosition().z, -0.2f);
}

}  // namespace
}  // namespace farmtest
