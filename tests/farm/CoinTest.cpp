// The farm coins on the heads-up display, flying coins and pickups, burst pieces.
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "farm/FarmCoinCount.h"
#include "farm/farm_coin_move.h"
#include "farm/farm_coin_text.h"
#include "farm/farm_coin_transaction.h"
#include "farm/move_ani_public.h"
#include "tests/farm/HudFixture.h"

namespace {

using hudtest::HudTest;

// Adds to the shared display fixture a ready-made coin counter and a way to read its text; the
// flying coin, pickup and burst tests build their objects themselves.
class CoinTest : public HudTest {
protected:
    farm_coin_text* counter(int shown) {
        engine::GameObject* g = object("farm_coin_text");
        g->addComponent<engine::Text>();
        // The balance is set before the component is added, so the counter's first frame already
        // sees it.
        link.member.mbr_farm_coin = shown;
        auto* c = g->addComponent<farm_coin_text>();
        frames(1);
        return c;
    }
    // Reads through the component's own text pointer, so it also relies on the counter having
    // found the Text that counter() puts beside it.
    std::string shown(farm_coin_text* c) { return c->text->text; }
};

TEST_F(CoinTest, CounterRollsByThousandsHundredsTensAndOnes) {
    farm_coin_text* c = counter(0);
    EXPECT_EQ(shown(c), "0");
    link.member.mbr_farm_coin = 1234;
    std::vector<std::string> seen;
    // Each frame takes at most one step of 1000, 100, 10 and 1, measuring the remaining distance
    // again after each step. From 0 to 1234 the first frame adds all four (1111), the second adds
    // 100, 10 and 1 (1222), the third 10 and 1 (1233) and the fourth 1. The fifth frame proves
    // that the counter rests on its goal.
    for (int i = 0; i < 5; ++i) {
        frames(1);
        seen.push_back(shown(c));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1,111", "1,222", "1,233", "1,234", "1,234"}));

    link.member.mbr_farm_coin = 0;
    frames(1);
    EXPECT_EQ(shown(c), "123") << "falls in the same steps";
    // Farm_Coin is the value on display. A distance of exactly 1000 still takes the thousand step,
    // and the smaller steps must then see 0 left, or the counter would pass its goal.
    c->Farm_Coin = 1000;
    frames(1);
    EXPECT_EQ(shown(c), "0") << "a thousand goes at once";
}

TEST_F(CoinTest, CounterTextGroupsThousands) {
    // The cases cover both sides of the first separator, two separators, the largest int, and a
    // minus sign that must not count as a digit when grouping.
    const std::pair<int, const char*> cases[] = {{0, "0"},
                                                 {7, "7"},
                                                 {999, "999"},
                                                 {1000, "1,000"},
                                                 {123456, "123,456"},
                                                 {1234567, "1,234,567"},
                                                 {2147483647, "2,147,483,647"},
                                                 {-1500, "-1,500"}};
    for (auto [value, text] : cases) EXPECT_EQ(farm_coin_text::format(value), text) << value;
    // The distance is 647, so the thousand step is skipped and 100 + 10 + 1 = 111 is added.
    EXPECT_EQ(farm_coin_text::rollToward(2147483000, 2147483647), 2147483111);
    // The two values lie 4294967294 apart, more than an int can hold, so the distance needs a
    // wider type. The result is the start plus 1111.
    EXPECT_EQ(farm_coin_text::rollToward(-2147483647, 2147483647), -2147482536) << "no overflow";
}

TEST_F(CoinTest, LabelShowsTitleAndCoins) {
    engine::GameObject* g = object("label");
    auto* text = g->addComponent<engine::Text>();
    auto* label = g->addComponent<FarmCoinCount>();
    label->Title = "農場幣";
    link.member.mbr_farm_coin = 320;
    frames(1);
    EXPECT_EQ(text->text, "農場幣\n320");
}

TEST_F(CoinTest, FlyingCoinLandsInTheCounterMakesItJumpAndIsRemoved) {
    object("farm_coin_text_pos", {0, 5, 0});
    engine::GameObject* big = object("farm_coin_text", {0, 5, 0});
    sound("audio_get");
    engine::GameObject* coin = object("coin", {2, 0, 0});
    engine::AudioSource* ring = sound("", coin);
    // Switched off first, so that finding it on later proves the coin copied the state of
    // "audio_get".
    ring->setEnabled(false);
    // The Ref turns false once the object is destroyed, while the raw pointer would dangle.
    engine::Ref<engine::GameObject> handle = coin;
    auto* fly = coin->addComponent<farm_coin_move>();
    frames(1);
    EXPECT_TRUE(ring->enabled()) << "follows the pickup sound switch";
    // The start point may be shifted by up to 0.05 on x; the extra 1e-5 absorbs float rounding.
    EXPECT_NEAR(fly->t_pos_1.x, 2, 0.05f + 1e-5);
    EXPECT_GE(fly->time, 0.0f);
    // One frame has already run, so a timer that began as high as 1 may have gained a 60th of a
    // second.
    EXPECT_LE(fly->time, 1.0f + 1.0f / 60);

    for (int i = 0; i < 200 && handle; ++i) frames(1);
    EXPECT_FALSE(handle) << "a landed coin leaves the scene";
    EXPECT_NEAR(big->transform()->localScale().x, 1.2f, 1e-4) << "the counter jumps once";
}

TEST_F(CoinTest, FlyingCoinGoesToTheWindowCounterWhileAWindowIsOpen) {
    object("farm_coin_text_pos", {0, 5, 0});
    engine::GameObject* hud = object("farm_coin_text", {0, 5, 0});
    engine::GameObject* window = object("coin_you_have", {-3, 1, 0});
    engine::AudioSource* get = sound("audio_get");
    get->setEnabled(false);
    // Marks a window as open. It must be set before the coin's first frame, after which the test
    // expects the target to be chosen.
    save_last_ui::lv = 1;
    engine::GameObject* coin = object("coin", {2, 0, 0});
    engine::AudioSource* ring = sound("", coin);
    engine::Ref<engine::GameObject> handle = coin;
    auto* fly = coin->addComponent<farm_coin_move>();
    frames(1);
    EXPECT_FALSE(ring->enabled()) << "the pickup sound is off";
    EXPECT_EQ(fly->target.get(), window);
    engine::Vector3 lastPosition;
    for (int i = 0; i < 200 && handle; ++i) {
        // Taken before each frame, because the frame that lands the coin also destroys it and its
        // transform can't be read afterwards.
        lastPosition = coin->transform()->position();
        frames(1);
    }
    EXPECT_FALSE(handle);
    EXPECT_LT(engine::Vector3::distance(lastPosition, {-3, 1, 0}), 0.2f);
    EXPECT_EQ(window->transform()->localScale(), (engine::Vector3{0.16f, 0.16f, 1}));
    EXPECT_EQ(hud->transform()->localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(CoinTest, CoinWithoutATargetWaitsInPlace) {
    engine::GameObject* coin = object("coin", {2, 0, 0});
    engine::Ref<engine::GameObject> handle = coin;
    auto* fly = coin->addComponent<farm_coin_move>();
    // Longer than the 200 frames within which the other coins must land, so staying alive is down
    // to the missing target.
    frames(240);
    EXPECT_TRUE(handle);
    EXPECT_LT(engine::Vector3::distance(coin->transform()->position(), fly->t_pos_1), 1e-3f);
}

TEST_F(CoinTest, PickupFliesInResizesItsTargetAndGoesASecondAfterItsSound) {
    engine::GameObject* target = object("belly", {1, 1, 0});
    engine::GameObject* item = object("fruit", {-2, 3, 0});
    engine::AudioSource* eat = sound("", item);
    sound("audio_get");
    engine::Ref<engine::GameObject> handle = item;
    auto* pickup = item->addComponent<move_ani_public>();
    pickup->target = target;
    // The flight's goal and the object to be resized are separate fields; here one object serves
    // as both.
    pickup->big_target = target;
    pickup->big_size = {1.5f, 1.5f, 1};
    pickup->audio_eat_1 = eat;
    frames(30);
    EXPECT_EQ(item->transform()->position(), (engine::Vector3{-2, 3, 0})) << "waits for go";
    pickup->go = true;
    int arrived = -1;
    for (int i = 0; i < 200 && handle; ++i) {
        frames(1);
        // The arrived test comes first, so pickup is no longer read once its arrival has been
        // noted.
        if (arrived < 0 && pickup->stop) arrived = i;
    }
    ASSERT_GE(arrived, 0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(target->transform()->localScale(), (engine::Vector3{1.5f, 1.5f, 1}));
}

TEST_F(CoinTest, BurstPieceSpinsAndIsGoneAfterFiveSeconds) {
    engine::GameObject* piece = object("piece");
    engine::Ref<engine::GameObject> handle = piece;
    auto* burst = piece->addComponent<farm_coin_transaction>();
    burst->push = 2;
    frames(2);
    EXPECT_GE(burst->speed, 800);
    EXPECT_LE(burst->speed, 1000);
    EXPECT_NE(piece->transform()->localEulerAngles().y, 0);
    // Two short frames and 4.8 s make about 4.83 s, just under the five-second life; the next 0.3
    // s carries it past, to about 5.13 s.
    engine.step(1, 4.8);
    EXPECT_TRUE(handle);
    engine.step(1, 0.3);
    EXPECT_FALSE(handle);
}

}  // namespace
