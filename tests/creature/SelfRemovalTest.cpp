// The shared small components: objects that remove themselves after a delay, the cool-down
// countdown of the stage, and the guard that keeps the creature from being drawn twice.
#include <gtest/gtest.h>

#include "CreatureFixture.h"
#include "creature/ColdTimeText.h"
#include "creature/CustomDie.h"
#include "creature/ELFFoolproof.h"
#include "engine/ui/Text.h"
#include "ui/go_die_in_3ss.h"

namespace creaturetest {
namespace {

class SelfRemoval : public CreatureTest {
protected:
    // Seconds of frames until the object named `name` is gone (or `limit` seconds).
    double lifetime(const char* name, double limit = 20) {
        // Counts whole frames, so the result is a multiple of the frame time. A name that is not
        // found gives 0 at once, and an object that never goes gives about `limit`. The object
        // must keep its name while it is being timed.
        double t = 0;
        while (engine::GameObject::find(name) && t < limit) {
            play(1);
            t += engine::Engine::kFrameSeconds;
        }
        return t;
    }
};

TEST_F(SelfRemoval, AnAddedRemoverTakesItsObjectAfterItsDelay) {
    // The first case leaves delay_time alone and so pins the default of 1.5 seconds; the second
    // sets 7.
    struct Case {
        float delay;  // 0: as added
        double life;
    } cases[] = {{0, 1.5}, {7, 7}};
    for (const Case& c : cases) {
        engine::GameObject* panel = engine::GameObject::create("panel");
        auto* remover = panel->addComponent<go_die_in_3ss>();
        // Set between adding the component and its first frame, so the delay is in place when the
        // countdown starts.
        if (c.delay > 0) remover->delay_time = c.delay;
        EXPECT_EQ(panel->name(), "panel") << "renamed on its first frame, not when added";
        // This frame does the renaming, so the timing below has to look for the new name; under
        // "panel" it would find nothing and return 0.
        play(1);
        EXPECT_EQ(panel->name(), "des_in_3_time");
        // The frame played for the renaming is not in the measured time; two and a half frames of
        // tolerance cover it and the rounding to whole frames.
        EXPECT_NEAR(lifetime("des_in_3_time"), c.life, 2.5 / 60) << c.delay;
    }
}

TEST_F(SelfRemoval, ATemplatesRemoverUsesItsOwnDelay) {
    for (float delay : {3.0f, 0.5f}) {
        engine::GameObject* effect = engine::GameObject::create("effect");
        auto* remover = effect->addComponent<CustomDie>();
        // 3 seconds is the component's default and is left unset, so the first round checks the
        // default and the second a delay of its own.
        if (delay != 3.0f) remover->DelayTime = delay;
        play(1);
        EXPECT_NEAR(lifetime("effect"), delay, 2.5 / 60) << delay;
    }
}

// One moment of the countdown: `minutes` is the number in the small label, `text` the full
// remaining time.
struct Countdown {
    int secondsLeft;
    const char* minutes;
    const char* colour;  // "start" when it keeps the colour it had
    const char* text;
};

TEST_F(SelfRemoval, TheCoolDownCountsDownInWarmingColours) {
    // Whole minutes are rounded down, but the small label shows at least 1 while seconds are left:
    // 239 seconds give 3, 45 give 1. Four minutes are blue, three and two green, one orange, and
    // six keep the old colour. The full text leaves out a part that is zero, so 120 seconds read
    // 2分.
    const Countdown rows[] = {
        {4 * 60 + 30, "4", "blue", "4分30秒"},
        {3 * 60 + 59, "3", "green", "3分59秒"},
        {60 + 59, "1", "orange", "1分59秒"},
        {45, "1", "orange", "45秒"},
        {120, "2", "green", "2分"},
        {6 * 60, "6", "start", "6分"},
        {0, "", "start", ""},
        {-30, "", "start", ""},
    };
    for (const Countdown& r : rows) {
        LocalInfo record = LocalInfo::created(HubContext::now());
        // The record holds the end as text, counted from the device clock; with -30 the end lies
        // half a minute in the past.
        record.OutColdTime = LocalInfo::timeText(DeviceTime::addSeconds(HubContext::now(), r.secondsLeft));
        earth_sql::ChangeLocalInfo(record);
        engine::GameObject* label = engine::GameObject::create("cold_time");
        auto* time = label->addComponent<engine::Text>();
        auto* minutes = engine::GameObject::create("min", label->transform())->addComponent<engine::Text>();
        auto* mood = engine::GameObject::create("mood", label->transform())->addComponent<engine::Text>();
        mood->text = "忙碌中";
        // A mark no row expects, so that an empty label proves the component cleared it.
        minutes->text = "?";
        // Differs from the three warming colours, so an untouched label can be recognised.
        const engine::Color start = engine::Color::fromBytes(1, 2, 3);
        minutes->color = start;
        auto* countdown = label->addComponent<ColdTimeText>();
        // The references are filled in before the step, as the component's first frame already
        // writes through them.
        countdown->MinText = minutes;
        countdown->MoodText = mood;
        countdown->blue = engine::Color::fromBytes(0, 0, 255);
        countdown->green = engine::Color::fromBytes(0, 255, 0);
        countdown->orange = engine::Color::fromBytes(255, 128, 0);
        eng.step();
        const std::string colour = minutes->color == countdown->blue     ? "blue"
                                   : minutes->color == countdown->green  ? "green"
                                   : minutes->color == countdown->orange ? "orange"
                                   : minutes->color == start             ? "start"
                                                                         : "other";
        EXPECT_EQ(minutes->text, r.minutes) << r.secondsLeft;
        EXPECT_EQ(colour, r.colour) << r.secondsLeft;
        EXPECT_EQ(time->text, r.text) << r.secondsLeft;
        // The mood text stays while time is left and is emptied when the countdown has run out, at
        // exactly 0 as well.
        EXPECT_EQ(mood->text.empty(), r.secondsLeft <= 0) << r.secondsLeft;
        eng.destroyImmediate(label);
    }
}

TEST_F(SelfRemoval, AnUnsetCoolDownShowsNothing) {
    engine::GameObject* label = engine::GameObject::create("cold_time");
    auto* time = label->addComponent<engine::Text>();
    // A leftover text, so that an empty label afterwards shows it was cleared and not merely never
    // written.
    time->text = "5分";
    label->addComponent<ColdTimeText>();
    eng.step();
    EXPECT_EQ(time->text, "");
}

TEST_F(SelfRemoval, AShownCreaturePictureKeepsTheFarmOneFromRestingInSight) {
    LocalInfo record = LocalInfo::created(HubContext::now());
    // A seated rest with 30 minutes to run, stored before build() so that the creature is already
    // sitting when the picture appears.
    record.NubuStatus = Nubu_Status::SitDown;
    record.NubuStatusTime = LocalInfo::timeText(DeviceTime::addMinutes(HubContext::now(), 30));
    record.NubuMoodTime = LocalInfo::timeText(at(1, 0));
    earth_sql::ChangeLocalInfo(record);
    build();
    ASSERT_TRUE(ai->TSitSPrite->enabled());
    engine::GameObject* picture = engine::GameObject::create("picture");
    auto* shown = picture->addComponent<engine::SpriteRenderer>();
    picture->addComponent<ELFFoolproof>();
    // The guard works on a frame of its own, not on being added.
    play(1);
    EXPECT_FALSE(ai->TSitSPrite->enabled());
    EXPECT_FALSE(ai->TSleepSprite->enabled());
    // The picture's object stays and only its renderer goes off. The seat is switched on again by
    // hand, as the guard has turned it off, and must now survive a frame.
    shown->setEnabled(false);
    ai->TSitSPrite->setEnabled(true);
    play(1);
    EXPECT_TRUE(ai->TSitSPrite->enabled()) << "a hidden picture leaves the farm creature alone";
}

}  // namespace
}  // namespace creaturetest
