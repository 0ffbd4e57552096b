// The farm's seasonal pickups on the scene "tpe_1", with the device clock set inside and outside
// each event: the daily budgets across a day and a restart, the rare gold once a day, the
// ghosts' slots, chances and dates, the snow and its flakes, the mummy, the pumpkins' props, the
// lantern and the rice dumpling's dates.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "economy/prop_get1.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Transform.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/background_judge.h"
#include "farm/farm_coin_transaction.h"
#include "farm/weather_manager.h"
#include "minigames/Banana.h"
#include "minigames/Egg10.h"
#include "minigames/ROCKKKKKK.h"
#include "minigames/Zongzi.h"
#include "minigames/pumpkin.h"
#include "minigames/pumpkinLightAni.h"
#include "model/LocalTables.h"
#include "model/Sys_Tool.h"
#include "tests/minigames/SeasonalFixture.h"
#include "ui/Message_Pub.h"

using seasontest::SeasonalTest;

namespace {

// A morning inside the winter event, five days before its last day, so tests that step for minutes
// stay clear of the cut-off.
const DateTime kWinterDay(2020, 12, 20, 10, 0);

// Taps `n` ghosts made from the scene's template; the coins they paid.
struct Paid {
    int gold = 0;
    int beans = 0;
};

class PickupTest : public SeasonalTest {
protected:
    // Measures the payment as the change of both balances over all n taps. The ghosts are made
    // directly at the origin, so the spawner's chance and its slots play no part, and each one is
    // tapped once.
    Paid tapGhosts(int n) {
        const std::int32_t gold0 = gold(), beans0 = beans();
        for (int i = 0; i < n; ++i) {
            Month7_Egg* ghost = ghostAt({0, 0, 0});
            if (!ghost) return {};
            ghost->Button_Click();
        }
        return {gold() - gold0, beans() - beans0};
    }
};

// Walks one device through its budgets: none before a reset, full after it, partly spent on the
// next day, and finally down to the last bean.
TEST_F(PickupTest, BudgetsPayNothingBeforeADailyResetAndStaySpentAcrossARestart) {
    open(kWinterDay);
    ASSERT_FALSE(HasFatalFailure());
    Paid paid = tapGhosts(20);
    EXPECT_EQ(paid.gold + paid.beans, 0) << "a device without a daily reset pays nothing";

    dailyReset();
    // A scene start copies the stored budgets into GoostGold's static fields, so the restart makes
    // the fresh amounts visible to the pickups.
    restart(kWinterDay);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(GoostGold::GetGoostGold);
    EXPECT_EQ(GoostGold::Farm_CoinGet, 200);
    EXPECT_EQ(GoostGold::Bat_CoinGet, 200);
    EXPECT_EQ(GoostGold::Mummy_CoinGet, 100);
    EXPECT_EQ(GoostGold::Pumpkin_Time, 5);

    paid = tapGhosts(30);
    // The gold may or may not be drawn in 30 taps, so only the sum is fixed. With the gold drawn
    // it is 29 beans and 171 left; without it, 30 beans and 170 left.
    EXPECT_EQ(paid.gold + paid.beans, 30) << "each pickup pays one coin, never both";
    EXPECT_EQ(GoostGold::Farm_CoinGet, 200 - paid.beans);
    EXPECT_EQ(stored().Goost_Farm_Coin, GoostGold::Farm_CoinGet) << "every spend is written back at once";
    // The stored flag means the day's gold is still to be had, so it must be true exactly when
    // these taps paid none.
    EXPECT_EQ(stored().Goost_Gold, paid.gold == 0);
    EXPECT_EQ(GoostGold::Bat_CoinGet, 200) << "nothing spends the bat budget";

    // The next day without a new reset (no first log-in yet): what was spent stays spent.
    const std::int32_t left = GoostGold::Farm_CoinGet;
    // Only the date moves on here. The budget must come back from the stored row, not be refilled
    // because the day changed.
    restart(DateTime(2020, 12, 21, 9, 0));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(GoostGold::Farm_CoinGet, left);

    // The last bean: one ghost pays it and the next pays nothing.
    LocalInfo local = stored();
    // With the gold switched off, the one remaining bean is the only thing a ghost can pay, which
    // makes the next taps independent of the draw.
    local.Goost_Gold = false;
    local.Goost_Farm_Coin = 1;
    earth_sql::ChangeLocalInfo(local);
    restart(DateTime(2020, 12, 21, 9, 0));
    ASSERT_FALSE(HasFatalFailure());
    paid = tapGhosts(1);
    EXPECT_EQ(paid.beans, 1);
    paid = tapGhosts(3);
    EXPECT_EQ(paid.beans + paid.gold, 0);
    EXPECT_EQ(GoostGold::Farm_CoinGet, 0);
    EXPECT_EQ(stored().Goost_Farm_Coin, 0);
}

// Bats and ghosts draw on the same counter, Farm_CoinGet, so two bats can use up what a ghost
// would have paid.
TEST_F(PickupTest, GhostsAndBatsShareTheDaysFarmCoins) {
    LocalInfo local = stored();
    local.Goost_Gold = false;
    local.Goost_Farm_Coin = 2;
    // Must be stored before the farm opens, since the start is what loads the row; the assertion
    // on Farm_CoinGet below confirms that it did.
    earth_sql::ChangeLocalInfo(local);
    open(kWinterDay);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(GoostGold::Farm_CoinGet, 2);

    auto prefab = engine::Resources::load<engine::Prefab>("obj/Bat");
    ASSERT_TRUE(prefab);
    const std::int32_t beans0 = beans();
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* flying = engine::instantiate(*prefab);
        // Gives the new bat a frame to start before its button is pressed.
        eng.step();
        flying->transform()->find("Bat/touch")->gameObject()->getComponent<engine::Button>()->press();
    }
    EXPECT_EQ(beans() - beans0, 2);
    EXPECT_EQ(stored().Goost_Farm_Coin, 0);

    const Paid paid = tapGhosts(3);
    EXPECT_EQ(paid.beans, 0) << "the bats took the day's last coins";
    EXPECT_EQ(stored().Goost_Farm_Coin, 0);
}

// A later draw of the gold falls back to a bean instead of paying nothing, which is why all 180
// taps pay.
TEST_F(PickupTest, TheRareGoldIsPaidOnceADayAndThenOnlyBeans) {
    dailyReset();
    open(kWinterDay);
    ASSERT_FALSE(HasFatalFailure());
    // 180 stays under the 200 beans of the day, so the budget cannot run out and blur the count.
    // At 3 chances in 101, a run this long draws no gold only about 4 times in 1000.
    const Paid paid = tapGhosts(180);
    EXPECT_EQ(paid.gold, 1) << "about 3 pickups in 101 would draw it; only the first draw pays";
    EXPECT_EQ(paid.beans, 179);
    EXPECT_FALSE(GoostGold::GetGoostGold);
    EXPECT_FALSE(stored().Goost_Gold);
    EXPECT_EQ(stored().Goost_Farm_Coin, 200 - 179);
}

// First checks the choice of targets at the edge of the band over 30 fresh ghosts, then the single
// payment and the delayed removal of one tapped ghost.
TEST_F(PickupTest, AGhostWandersInItsBandMirrorsTowardItsTargetAndPaysOnlyOnItsFirstTap) {
    dailyReset();
    open(kWinterDay);
    ASSERT_FALSE(HasFatalFailure());
    // Near the top of the band about half of the targets drawn would leave it.
    int stood = 0, moved = 0;
    for (int i = 0; i < 30; ++i) {
        Month7_Egg* ghost = ghostAt({0, 28.8f, 0});
        ASSERT_NE(ghost, nullptr);
        // ghostAt's frame was its start; the next one is its first wander step.
        ghost->transform()->setPosition({0, 28.8f, 0});
        // Cleared so that a zero target after the frame can only mean that no target was accepted
        // in it.
        ghost->NextPos = {};
        eng.step();
        const engine::Vector3 at = ghost->transform()->position();
        // Zero in both coordinates marks a rejected draw: the ghost must then stand still until a
        // later frame draws again.
        if (ghost->NextPos.x == 0 && ghost->NextPos.y == 0) {
            ++stood;
            EXPECT_FLOAT_EQ(at.y, 28.8f) << "no move while the draw left the band";
        } else {
            ++moved;
            EXPECT_LE(ghost->NextPos.y, 29);
            EXPECT_GE(ghost->NextPos.x, -15);
            EXPECT_LE(ghost->NextPos.x, 15);
            // The ghost stands at x 0, so the sign of the target's x is also the direction it
            // turns to.
            EXPECT_EQ(ghost->GetSpriteRenderer->flipX, ghost->NextPos.x >= 0);
        }
        // Ghosts of finished rounds are removed so that they do not pile up over the 30 rounds.
        engine::destroy(ghost->gameObject());
    }
    // About 15 of the 30 rounds should fall on each side; asking for more than 3 proves that both
    // cases occur without depending on the exact draws.
    EXPECT_GT(stood, 3);
    EXPECT_GT(moved, 3);

    Month7_Egg* ghost = ghostAt({2, 2, 0});
    const std::int32_t before = gold() + beans();
    // Two taps in the same frame and a third a second later cover both ways a ghost could be paid
    // twice: before any update has run, and while it waits for its removal.
    ghost->Button_Click();
    ghost->Button_Click();
    stepSeconds(1);
    ghost->Button_Click();
    EXPECT_EQ(gold() + beans(), before + 1);
    // The picture goes at once while the object lives on, so the third tap above still reached a
    // real ghost.
    EXPECT_FALSE(ghost->GetSpriteRenderer->enabled());
    // 1 s and 1.1 s make 2.1 s since the first tap, just past the two seconds.
    stepSeconds(1.1);
    EXPECT_TRUE(ghosts().empty()) << "removed two seconds after the tap";
}

// Runs the spawner on its last evening, first with every ghost tapped and then with none, and
// afterwards moves the clock past the end.
TEST_F(PickupTest, GhostsFillTheFiveSlotsAtTheirChanceThroughTheLastDayOnly) {
    dailyReset();
    open(DateTime(2020, 9, 16, 20, 0));
    ASSERT_FALSE(HasFatalFailure());
    // Frames of 3.5 s: a spawner pass every second frame; every new ghost is tapped at once, so
    // it is gone (and its slot empty) before the next pass.
    int made = 0, most = 0;
    // 2000 frames of 3.5 s are 7000 s and the 600 after them 2100 s, together about two and a half
    // hours. Counted from 20:00 that still ends before midnight, so the event cannot run out
    // during the counts.
    for (int frame = 0; frame < 2000; ++frame) {
        eng.step(1, 3.5);
        int alive = 0;
        for (Month7_Egg* ghost : ghosts()) {
            ++alive;
            EXPECT_LE(std::fabs(ghost->transform()->position().y), 29.0f);
            // A tapped ghost stays listed until its removal; skipping it keeps made a count of
            // distinct ghosts.
            if (ghost->Die) continue;
            ++made;
            ghost->Button_Click();
        }
        // Counts dying ghosts too, since they are still on the farm.
        most = std::max(most, alive);
    }
    // About 1000 passes over five empty slots at 2 chances in 101: 99 ghosts expected.
    EXPECT_GT(made, 70);
    // 1000 passes * 5 slots * 2 / 101 is 99, with a spread of about 10, so the limits of 70 and
    // 130 lie some three spreads away on either side.
    EXPECT_LT(made, 130);
    EXPECT_LE(most, 5);

    // Without taps the slots fill and stay at five.
    for (int frame = 0; frame < 600; ++frame) eng.step(1, 3.5);
    // 600 frames are about 300 passes. A slot stays empty through all of them with a chance of (99
    // / 101) to the power 300, about 1 in 400.
    EXPECT_EQ(ghosts().size(), 5u);

    // From 17 September the spawner ends; the ghosts already out stay tappable.
    setDevice(DateTime(2020, 9, 17, 0, 0, 1));
    // A few frames let the spawner notice the new date before the remaining ghosts are tapped.
    eng.step(3, 3.5);
    const std::int32_t before = gold() + beans();
    for (Month7_Egg* ghost : ghosts()) ghost->Button_Click();
    // Needs five coins left in the budget: fewer than 130 taps before this one leave more than 70
    // of the 200.
    EXPECT_EQ(gold() + beans(), before + 5);
    // As many frames as filled all five slots before, so an empty farm afterwards shows that the
    // spawner really stopped.
    for (int frame = 0; frame < 600; ++frame) eng.step(1, 3.5);
    EXPECT_TRUE(ghosts().empty()) << "no ghost after the event's last day";
}

// Covers the check at the scene's start; the test above covers a spawner that was already running
// when the date passed.
TEST_F(PickupTest, NoGhostAppearsOnAFarmOpenedAfterTheGhostMonth) {
    dailyReset();
    open(DateTime(2020, 9, 17, 8, 0));
    ASSERT_FALSE(HasFatalFailure());
    for (int frame = 0; frame < 600; ++frame) eng.step(1, 3.5);
    EXPECT_TRUE(ghosts().empty());
}

class WinterTest : public SeasonalTest {
protected:
    // Null both when the farm has no winter object and when that object no longer holds its snow,
    // so callers test the result before using it.
    engine::GameObject* snow() { return winter() ? winter()->ColonSnowing.get() : nullptr; }
    weather_manager* weather() { return engine::GameObject::find("Game_manager")->getComponent<weather_manager>(); }
    // Flakes that appeared during `seconds` (frames of a 60th).
    int flakesDuring(double seconds) {
        int n = 0;
        // Whole frames only, the fraction being cut off: 0.1 s gives 6 frames. A flake counts once
        // it has a falling speed and a picture, so one that has not started yet is picked up in a
        // later frame.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            eng.step();
            for (Snowflake* flake : flakes()) {
                if (flake->DownSpeed != 0 && flake->GetImage.get() &&
                    flake->gameObject()->name() == "snowflake(Clone)" && !seen.count(flake->gameObject()))
                    seen.insert(flake->gameObject()), ++n;
            }
        }
        return n;
    }
    // Kept between calls, so a second call counts only flakes that the first had not met. The
    // pointers are compared and never followed, so they may outlive their flakes.
    std::set<const engine::GameObject*> seen;
};

// Starts a minute before midnight; the 20 s of counting still end on Christmas Day.
TEST_F(WinterTest, SnowFallsThroughChristmasDayAndNotAfter) {
    open(DateTime(2020, 12, 25, 23, 59, 0));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(snow(), nullptr);
    EXPECT_TRUE(snow()->activeSelf());
    // Even at the longest gap of 3 s, 20 s bring six flakes, so more than 5 holds whatever is
    // drawn.
    EXPECT_GT(flakesDuring(20), 5) << "a flake every 0.2 to 3 s";

    // Across midnight the snow hides and no new flake comes; those falling go on.
    setDevice(DateTime(2020, 12, 26, 0, 0, 1));
    // Taken before the frame that hides the snow, to show that the frame removes none of the
    // flakes in the air.
    const std::size_t falling = flakes().size();
    eng.step();
    EXPECT_FALSE(snow()->activeSelf());
    EXPECT_EQ(flakes().size(), falling);
    // Refilled with everything now in the air, including flakes too new to have been counted, so
    // that anything flakesDuring still finds must be new.
    seen.clear();
    for (Snowflake* flake : flakes()) seen.insert(flake->gameObject());
    EXPECT_EQ(flakesDuring(10), 0);
}

// The snow object is gone altogether here, while a farm open across midnight, as above, keeps it
// and only hides it.
TEST_F(WinterTest, AFarmOpenedAfterChristmasHasNoSnow) {
    open(DateTime(2020, 12, 26, 8, 0));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(snow(), nullptr);
    EXPECT_EQ(flakesDuring(10), 0);
}

TEST_F(WinterTest, RainHidesTheSnowAndStopsNewFlakes) {
    open(kWinterDay);
    ASSERT_FALSE(HasFatalFailure());
    // Shows that flakes do come on this farm, so the zero counts below can be put down to the
    // rain.
    ASSERT_GT(flakesDuring(10), 0);
    weather()->raining = true;
    eng.step();
    // The weather component may change the flag itself within the frame; the rest of the test has
    // no meaning then and is skipped rather than failed.
    if (!weather()->raining) GTEST_SKIP() << "the weather driver turned the rain off";
    EXPECT_FALSE(snow()->activeSelf());
    const std::size_t falling = flakes().size();
    ASSERT_GT(falling, 0u);
    // Six frames are enough to catch a flake at the start of the rain, yet short enough to compare
    // the falling flakes before they reach the end of their lives.
    EXPECT_EQ(flakesDuring(0.1), 0);
    EXPECT_EQ(flakes().size(), falling) << "flakes already falling go on";
    // Ten seconds is more than three of the longest gaps, so a spawner that was still running
    // would show itself.
    EXPECT_EQ(flakesDuring(10), 0);
    weather()->raining = false;
    eng.step();
    EXPECT_TRUE(snow()->activeSelf());
}

// Follows two flakes side by side, one fading normally and one with its fade switched off, to the
// end of their lives, then taps a third.
TEST_F(WinterTest, AFlakeFallsFadesAtTheEndOfItsLifeAndPaysOnATap) {
    dailyReset();
    open(kWinterDay);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(flakesDuring(5), 1);
    std::vector<Snowflake*> now = flakes();
    Snowflake* fading = now[0];
    Snowflake* plain = now[1];
    // A fade time of 0 is the special case: the flake must stay opaque until it is removed.
    plain->alphaTime = 0;
    EXPECT_GE(fading->DownSpeed, 2);
    EXPECT_LE(fading->DownSpeed, 7);
    EXPECT_GE(std::fabs(fading->RotaSpeed), 50);
    EXPECT_LE(std::fabs(fading->RotaSpeed), 100);
    const float y0 = fading->transform()->position().y;
    // GetDeadTime is a point on HubContext's clock, not a duration, so the remaining life is the
    // difference to now.
    const float left = fading->GetDeadTime - HubContext::clock();
    const float plainLeft = plain->GetDeadTime - HubContext::clock();
    // The next step runs to one second before the end, so the flake needs clearly more than that
    // left to fall a measurable way.
    ASSERT_GT(left, 2.5f);
    stepSeconds(left - 1);  // a second to live, half of the 2 s fade
    EXPECT_LT(fading->transform()->position().y, y0 - 2);
    // One of the two fading seconds is left, hence an alpha of 1 / 2; the tolerance allows for
    // whole frames.
    EXPECT_NEAR(fading->GetImage->color.a, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(plain->GetImage->color.a, 1) << "no fade with a fade time of 0";
    // These references read as null once the object is destroyed, whereas the plain pointers above
    // must not be used after that.
    const engine::Ref<engine::GameObject> fadingObject = fading->gameObject();
    const engine::Ref<engine::GameObject> plainObject = plain->gameObject();
    // The plain flake may live longer than the fading one. With 10 s and 12 s left at the
    // measurement, 9 s have passed and it has 3 s to go, so 12 - 10 + 1.5 = 3.5 s outlasts it.
    stepSeconds(std::max(2.0f, plainLeft - left + 1.5f));
    EXPECT_EQ(fadingObject.get(), nullptr);
    EXPECT_EQ(plainObject.get(), nullptr) << "gone after its 15 s";

    ASSERT_GT(flakesDuring(5), 0);
    Snowflake* tapped = flakes().back();
    const std::int32_t before = gold() + beans();
    // Two taps in one frame must pay once, so the flake has to remember the first by itself.
    tapped->Click();
    tapped->Click();
    eng.step();
    EXPECT_EQ(gold() + beans(), before + 1);
    bool effect = false;
    // The tap effect removes itself a few seconds later (under the name its remover gives it).
    for (engine::GameObject* root : eng.rootObjects())
        effect |= root->getComponent<engine::ParticleSystem>() && root->name() == "des_in_3_time";
    EXPECT_TRUE(effect);
}

// No daily reset comes first, so neither gold nor beans can be paid, but the tap must still take
// the flake away.
TEST_F(WinterTest, AFlakeTappedWithBothBudgetsEmptyPaysNothing) {
    open(kWinterDay);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(flakesDuring(8), 0);
    const std::int32_t before = gold() + beans();
    for (Snowflake* flake : flakes()) flake->Click();
    eng.step();
    EXPECT_EQ(gold() + beans(), before);
    EXPECT_TRUE(flakes().empty()) << "tapped flakes disappear all the same";
}

// Calls the mummy's chance directly until one appears, then empties the day's budget in a single
// frame and watches it slide away.
TEST_F(WinterTest, TheMummyPaysTenBeansOnAboutHalfOfTheTapsUpToTheDaysBudget) {
    dailyReset();
    open(kWinterDay);
    ASSERT_FALSE(HasFatalFailure());
    Egg10* mummy = nullptr;
    // Mummy_Pro only sometimes makes a mummy. The limit of 600 tries turns a spawner that never
    // does into a failure instead of an endless loop.
    for (int i = 0; i < 600 && !mummy; ++i) {
        winter()->Mummy_Pro();
        eng.step();
        std::vector<Egg10*> out = engine::GameObject::find("main_canvas")->getComponentsInChildren<Egg10>();
        if (!out.empty()) mummy = out.front();
    }
    ASSERT_NE(mummy, nullptr);
    // Lets the slide from the hidden to the shown place finish before the position is read.
    stepSeconds(2);
    const engine::Vector3 shown = mummy->transform()->localPosition();
    EXPECT_NEAR(shown.x, mummy->ShowPos.x, 5) << "slid in";

    // Every tap tries again while it is on screen; the day's 100 beans are ten grants.
    const std::int32_t before = beans();
    int taps = 0, grants = 0;
    // No frame runs between the taps, so the mummy cannot slide off although a tap sends it away.
    // Ten grants take about 20 taps at even odds, which leaves 60 as a wide limit.
    for (; taps < 60 && GoostGold::Mummy_CoinGet > 0; ++taps) {
        const std::int32_t b = beans();
        mummy->OnClick();
        // A tap may pay nothing, so a grant is recognised by the balance having risen.
        grants += beans() > b;
    }
    EXPECT_EQ(grants, 10);
    EXPECT_EQ(beans(), before + 100);
    // If every tap paid, ten would be enough; needing more than 12 shows that some paid nothing.
    EXPECT_GT(taps, 12) << "only about half of the taps pay";
    EXPECT_EQ(GoostGold::Mummy_CoinGet, 0);
    EXPECT_EQ(stored().Mummy_Farm_Coin, 0);
    // The mummy is still there, but with the budget at 0 another tap must leave the beans alone.
    mummy->OnClick();
    EXPECT_EQ(beans(), before + 100);
    eng.step();
    // Ten grants with ten pieces each, counted one frame after the taps while the pieces are still
    // on the canvas.
    EXPECT_EQ(engine::GameObject::find("main_canvas")->getComponentsInChildren<farm_coin_transaction>().size(), 100u)
        << "ten coin pieces per grant";

    stepSeconds(2);
    EXPECT_NEAR(mummy->transform()->localPosition().x, mummy->HidePos.x, 5) << "a tap sends it away";
    // With the 2 s before the taps and the 2 s after them, this makes 9 s since it appeared, past
    // its 8 s.
    stepSeconds(5);
    EXPECT_TRUE(engine::GameObject::find("main_canvas")->getComponentsInChildren<Egg10>().empty()) << "gone after 8 s";

    // With the budget spent the spawner makes no mummy.
    for (int i = 0; i < 300; ++i) {
        winter()->Mummy_Pro();
        eng.step();
    }
    // 300 more tries would very probably make a mummy if the spent budget did not prevent it.
    EXPECT_TRUE(engine::GameObject::find("main_canvas")->getComponentsInChildren<Egg10>().empty());
}

// The pumpkins look their props up in the local catalogue, so each test here fills that table
// before it opens the farm.
class PumpkinTest : public SeasonalTest {
protected:
    // The catalogue with the two pumpkin props (or none), as the local database holds it.
    void catalogue(bool withProps) {
        std::vector<Sys_Tool> tools;
        if (withProps) {
            Sys_Tool energy;
            energy.gu_id = testsupport::guid("55555555-0000-0000-0000-000000000003");
            energy.st_code = "prop_3";
            energy.st_name = "能量水";
            energy.st_desc = "給努嚕喝，體力回復10點。";
            // Starts as a copy, so the two props differ only in id, code, name and description.
            Sys_Tool life = energy;
            life.gu_id = testsupport::guid("55555555-0000-0000-0000-000000000004");
            life.st_code = "prop_4";
            life.st_name = "生命水";
            life.st_desc = "給努嚕喝，生命回復10點。";
            tools = {energy, life};
        }
        std::string error;
        ASSERT_TRUE(LocalTables(earth_sql::database()).setSQLite_SysToolList(tools, true, error)) << error;
    }
    // Null when the pumpkin is hidden, because a search by name does not return inactive objects;
    // a test that expects it hidden relies on this.
    pumpkin* first() {
        engine::GameObject* g = engine::GameObject::find("pumpkin_1");
        return g ? g->getComponent<pumpkin>() : nullptr;
    }
    int popups() {
        int n = 0;
        for (prop_get1* p : engine::GameObject::find("main_canvas")->getComponentsInChildren<prop_get1>())
            n += p != nullptr;
        return n;
    }
};

// Draws far more often than needed, then checks the budget, the rows of the member's props and the
// pop-up against each other.
TEST_F(PumpkinTest, PumpkinsGiveAtMostTheDaysFivePropsAsSystemGifts) {
    catalogue(true);
    dailyReset();
    open(kWinterDay);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(first(), nullptr);
    ASSERT_TRUE(first()->gameObject()->activeInHierarchy());
    // GetItem grants only by chance, so the 600 calls are there to make all five grants come up.
    // None may follow once the counter is at 0.
    for (int i = 0; i < 600; ++i) first()->GetItem();
    EXPECT_EQ(GoostGold::Pumpkin_Time, 0);
    EXPECT_EQ(stored().Pumpkin_Time, 0);
    int given = 0;
    for (const Member_Tool& tool : earth_sql::pubMemberTool) {
        const bool known = tool.st_gu_id == testsupport::guid("55555555-0000-0000-0000-000000000003") ||
                           tool.st_gu_id == testsupport::guid("55555555-0000-0000-0000-000000000004");
        EXPECT_TRUE(known);
        EXPECT_EQ(tool.mt_source, 3);
        EXPECT_EQ(tool.mbr_gu_id, testsupport::guid(shelltest::kMember));
        // The rows carry counts, so the grants are the sum of them. Three of one prop and two of
        // the other are two rows with 3 and 2, giving 5.
        given += tool.mt_count;
    }
    EXPECT_EQ(given, 5);
    EXPECT_LE(earth_sql::pubMemberTool.size(), 2u) << "a second grant of a prop adds to its row";
    eng.step();
    EXPECT_EQ(popups(), 1) << "each pop-up takes the place of the one before on the window stack";
    // Kept to compare with the pop-up found after the further draws below.
    const prop_get1* shown = engine::GameObject::find("main_canvas")->getComponentsInChildren<prop_get1>().front();
    const std::string name = shown->Prop_Name->text;
    // Either prop may have been granted last, so both names fit; the X1 is the amount of one
    // grant.
    EXPECT_TRUE(name == "能量水X1" || name == "生命水X1") << name;
    EXPECT_NE(shown->Prop_Desc->text, "");
    ASSERT_NE(shown->Prop_Sprite->sprite, nullptr);

    const std::size_t rows = earth_sql::pubMemberTool.size();
    for (int i = 0; i < 200; ++i) first()->GetItem();
    EXPECT_EQ(shown, engine::GameObject::find("main_canvas")->getComponentsInChildren<prop_get1>().front())
        << "an empty budget shows nothing";
    EXPECT_EQ(earth_sql::pubMemberTool.size(), rows);
    EXPECT_EQ(GoostGold::Pumpkin_Time, 0);
}

// Here the draws succeed as before, but the prop cannot be found, so neither a row nor a pop-up
// may result.
TEST_F(PumpkinTest, APropMissingFromTheCatalogueGrantsNothing) {
    catalogue(false);
    dailyReset();
    open(kWinterDay);
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 600; ++i) first()->GetItem();
    EXPECT_TRUE(earth_sql::pubMemberTool.empty()) << "no row with an empty tool id";
    eng.step();
    EXPECT_EQ(popups(), 0);
}

TEST_F(PumpkinTest, ALockedMapShowsItsNoticeAndDrawsNothing) {
    catalogue(true);
    dailyReset();
    open(kWinterDay);
    ASSERT_FALSE(HasFatalFailure());
    // With no farm rows the loop below would lock nothing, and the pumpkin would not be tested
    // against a locked map.
    ASSERT_FALSE(earth_sql::pubMemberFarm.empty());
    // All rows are locked, so the result does not depend on which of them belongs to this map.
    for (Member_Farm& farm : earth_sql::pubMemberFarm) farm.mf_unlock = 0;
    for (int i = 0; i < 100; ++i) first()->GetItem();
    // The lock is checked before the draw: after 100 calls the day's five props are untouched.
    EXPECT_EQ(GoostGold::Pumpkin_Time, 5);
    eng.step();
    std::vector<Message_Pub*> notices = engine::GameObject::find("main_canvas")->getComponentsInChildren<Message_Pub>();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.front()->Message, "地圖尚未解鎖！");
}

// The date is read when the scene starts and not while it runs, so passing midnight changes
// nothing until the restart.
TEST_F(PumpkinTest, PumpkinsStayThroughChristmasDayAndAreGoneAfter) {
    catalogue(true);
    open(DateTime(2020, 12, 25, 23, 59, 0));
    ASSERT_FALSE(HasFatalFailure());
    setDevice(DateTime(2020, 12, 26, 0, 1));
    stepSeconds(1);
    EXPECT_TRUE(first()->gameObject()->activeSelf()) << "a scene started on the 25th keeps them";

    restart(DateTime(2020, 12, 26, 8, 0));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(first(), nullptr) << "hidden at the start of a later scene";
    // Looked up through its parent, since the search by name skips the hidden pumpkin; this proves
    // it is switched off and not deleted.
    engine::Transform* hidden = engine::GameObject::find("seasonal")->transform()->find("pumpkin_1");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
}

// Compares the lantern's alpha with its three colours: exactly the dark one by day, and moving
// between the dim and the bright one in the evening.
TEST_F(SeasonalTest, TheLanternIsDarkByDayAndFlickersAfterTheEveningSwitch) {
    open(DateTime(2020, 12, 20, 12, 0));
    ASSERT_FALSE(HasFatalFailure());
    auto* light = engine::GameObject::find("seasonal/pumpkin_1/light")->getComponent<pumpkinLightAni>();
    ASSERT_NE(light, nullptr);
    stepSeconds(1);
    EXPECT_FLOAT_EQ(light->GetSprite->color.a, light->Black.a);

    DateTime morning, evening;
    // Asks the farm's own rule for that day's switching times, so the test follows if the rule
    // changes.
    background_judge::changeTimes(DateTime(2020, 12, 20, 12, 0), morning, evening);
    setDevice(evening + std::chrono::minutes(1));
    // Gives the light time to leave the dark colour; otherwise the lowest alpha below would still
    // include the change from day to evening.
    stepSeconds(2);
    // Each starts at the far end of the range, so the first sample replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 600; ++i) {
        eng.step();
        lo = std::min(lo, light->GetSprite->color.a);
        hi = std::max(hi, light->GetSprite->color.a);
    }
    EXPECT_GT(hi, light->Ligt_dark.a + 0.05f) << "toward the bright colour";
    EXPECT_LT(lo, light->Light.a - 0.05f) << "and toward the dim one";
    EXPECT_GT(lo, light->Black.a + 0.1f) << "never dark once it burns";
}

// Lists the dumpling's open panels. A replaced panel can still be among the canvas's children, so
// those already marked for removal are left out.
std::vector<engine::GameObject*> panels() {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* t : engine::GameObject::find("main_canvas")->transform()->children())
        if (t->gameObject()->name() == "Zongzi_Info(Clone)" && !t->gameObject()->isBeingDestroyed())
            out.push_back(t->gameObject());
    return out;
}

struct DumplingCase {
    DateTime start;
    bool shown;
};

// Tries the seconds on either side of both limits. Each limit is itself outside: midnight on the
// 25th shows nothing and one second later shows the dumpling, while midnight on the 28th hides it
// again. The last case shows that the year counts too.
TEST_F(SeasonalTest, TheRiceDumplingIsShownOnlyFromTheTwentyFifthToTheTwentySeventhOfJune) {
    const DumplingCase cases[] = {
        {DateTime(2020, 6, 24, 23, 59, 59), false}, {DateTime(2020, 6, 25, 0, 0, 0), false},
        {DateTime(2020, 6, 25, 0, 0, 1), true},     {DateTime(2020, 6, 27, 23, 59, 59), true},
        {DateTime(2020, 6, 28, 0, 0, 0), false},    {DateTime(2021, 6, 26, 12, 0, 0), false},
    };
    bool first = true;
    for (const DumplingCase& c : cases) {
        // The first case opens the farm and the later ones restart it, because the date is judged
        // at a scene start.
        if (first)
            open(c.start);
        else
            restart(c.start);
        first = false;
        ASSERT_FALSE(HasFatalFailure());
        engine::GameObject* shown = engine::GameObject::find("Zongzi");
        EXPECT_EQ(shown != nullptr, c.shown) << c.start.toString();
    }
}

TEST_F(SeasonalTest, ThreeQuickTapsOnTheDumplingSpinItAndOpenOneInformationPanel) {
    open(DateTime(2020, 6, 26, 12, 0));
    ASSERT_FALSE(HasFatalFailure());
    auto* dumpling = engine::GameObject::find("Zongzi")->getComponent<Zongzi>();
    ASSERT_NE(dumpling, nullptr);
    const engine::Vector3 at = dumpling->transform()->position();
    // The second and third taps come while the dumpling is still spinning from the first and must
    // not open further panels.
    for (int i = 0; i < 3; ++i) {
        dumpling->Click();
        stepSeconds(0.2);
    }
    stepSeconds(1.5);
    std::vector<engine::GameObject*> shownPanels = panels();
    ASSERT_EQ(shownPanels.size(), 1u);
    // The position is compared exactly: the spin may change the rotation and nothing else.
    const engine::Vector3 now = dumpling->transform()->position();
    EXPECT_FLOAT_EQ(now.x, at.x) << "it only turns";
    EXPECT_FLOAT_EQ(now.y, at.y);
    EXPECT_NE(dumpling->transform()->eulerAngles().z, 0) << "the taps spun it";

    // A later tap opens the panel again (in the place of the one still open).
    const engine::Ref<engine::GameObject> first = shownPanels.front();
    // Comes after the spin has ended, so it counts as a new tap. The count stays at one because
    // the earlier panel is destroyed, which its reference shows by turning null.
    dumpling->Click();
    stepSeconds(2);
    shownPanels = panels();
    ASSERT_EQ(shownPanels.size(), 1u);
    EXPECT_EQ(first.get(), nullptr);
}

// Builds the block by hand without a farm scene and reports contact ends to it directly, so no
// real collision is needed.
TEST_F(SeasonalTest, ADivinationBlockChangesItsFaceAtMostThreeTimesAndKnocksOnEveryContactEnd) {
    engine::GameObject* speaker = engine::GameObject::create("audio_open");
    // The knocks are counted under this object's name; starting silent keeps a sound of its own
    // out of the count.
    speaker->addComponent<engine::AudioSource>()->playOnAwake = false;
    engine::GameObject* g = engine::GameObject::create("banana1");
    auto* picture = g->addComponent<engine::SpriteRenderer>();
    // Without gravity the block stays where it is, and only its own code moves or turns it.
    g->addComponent<engine::Rigidbody2D>()->gravityScale = 0;
    auto* outline = g->addComponent<engine::PolygonCollider2D>();
    auto* block = g->addComponent<Banana>();
    block->sprites = {engine::SpriteLoader::load("scenery/jiao"), engine::SpriteLoader::load("scenery/jiao_flat")};
    block->Ask1 = "sound/exe_get";
    block->Ask2 = "sound/use";
    picture->sprite = block->sprites[1];
    eng.step();
    int changes = 0;
    engine::SpritePtr last = picture->sprite;
    // Eight contact ends are more than the three changes allowed, so the later ones must still
    // knock but leave the face alone.
    for (int i = 0; i < 8; ++i) {
        block->onCollisionExit2D({});
        // A draw may give the same face again, which is not seen as a change; so three is an upper
        // limit and not the expected number.
        changes += picture->sprite != last;
        last = picture->sprite;
        if (picture->sprite == block->sprites[0]) {
            EXPECT_GE(block->TargetAngel.z, 300);
            EXPECT_LE(block->TargetAngel.z, 359);
        }
    }
    EXPECT_EQ(block->ChangeTime, 0);
    EXPECT_LE(changes, 3);
    EXPECT_EQ(outline->points.size(), 4u);
    engine::HeadlessAudio* audio = engine::AudioSystem::of(eng).headless();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->plays("exe_get", "audio_open"), 1) << "the first knock";
    // Eight contact ends make one first knock with Ask1 and seven later ones with Ask2.
    EXPECT_EQ(audio->plays("use", "audio_open"), 7);

    // Resting on face 0 it turns toward its drawn angle and no further.
    picture->sprite = block->sprites[0];
    // Starts 30 degrees short of the target; it must come to rest within StopRange of 330 instead
    // of turning past it.
    block->TargetAngel = {0, 0, 330};
    g->transform()->setEulerAngles({0, 0, 300});
    stepSeconds(1);
    EXPECT_NEAR(g->transform()->eulerAngles().z, 330, block->StopRange + 0.5f);
}

// Each rock decides for itself at its start whether to stay, so 400 of them in one scene stand for
// 400 scene starts.
TEST_F(SeasonalTest, TheRockStaysInOneSceneStartOutOfTen) {
    std::vector<engine::Ref<engine::GameObject>> rocks;
    for (int i = 0; i < 400; ++i) rocks.emplace_back(engine::GameObject::create("ROCKKKKKK"));
    for (auto& rock : rocks) rock->addComponent<ROCKKKKKK>();
    eng.step(2);
    int left = 0;
    for (auto& rock : rocks) left += rock.get() != nullptr;
    // 40 of 400 are expected to stay, with a spread of 6; the limits lie more than three spreads
    // below and about four above.
    EXPECT_GT(left, 20);
    EXPECT_LT(left, 65);
}

}  // namespace
