// The gold counter on the heads-up display and the red "-n" where coins were taken.
#include "economy/ReduceCoinEffect.h"
#include "economy/gold_coin_text.h"
#include "state/earth_sql.h"
#include "engine/ui/Text.h"
#include "tests/economy/EconomyFixture.h"

namespace {

using economytest::EconomyTest;

// Each test puts a balance in the member record, lets the counter run frame by frame and compares
// the texts it showed with the expected roll.
class CoinCounterTest : public EconomyTest {
protected:
    gold_coin_text* counter(int gold) {
        // The balance is set before the component is added, so the counter starts on it and has
        // nothing to roll.
        link.member.mbr_gold_coin = gold;
        engine::GameObject* g = object("gold_coin_text");
        g->addComponent<engine::Text>();
        return g->addComponent<gold_coin_text>();
    }
    std::vector<std::string> shownOver(gold_coin_text* c, int n) {
        std::vector<std::string> seen;
        for (int i = 0; i < n; ++i) {
            frames(1);
            seen.push_back(c->text->text);
        }
        return seen;
    }
};

TEST_F(CoinCounterTest, RollsTowardTheBalanceAndShowsZero) {
    gold_coin_text* c = counter(0);
    EXPECT_EQ(shownOver(c, 1), std::vector<std::string>{"0"}) << "a balance of 0 shows 0";
    link.member.mbr_gold_coin = 2345;
    // Each frame moves by 1111, 111, 11 or 1, the largest that still fits the gap. From 2,222 the
    // gap is 123, so it adds 111; then 12 is left, which takes 11 and then 1.
    EXPECT_EQ(shownOver(c, 6), (std::vector<std::string>{"1,111", "2,222", "2,333", "2,344", "2,345", "2,345"}));
    link.member.mbr_gold_coin = 2300;
    EXPECT_EQ(shownOver(c, 6), (std::vector<std::string>{"2,334", "2,323", "2,312", "2,301", "2,300", "2,300"}))
        << "falls by a ten and a one a frame";
}

TEST_F(CoinCounterTest, StartsAtTheBalanceWithoutRolling) {
    gold_coin_text* c = counter(1234567);
    // Read before any frame has run, so the value must be in place from the start.
    EXPECT_EQ(c->gold_Coin, 1234567);
    EXPECT_EQ(shownOver(c, 1), std::vector<std::string>{"1,234,567"});
}

TEST_F(CoinCounterTest, TheTakenCoinsRiseRedAndFadeOutInAlphaOverColorSpeedSeconds) {
    // The three speeds show that the fade does not depend on the rise: at 0 the text stays put yet
    // fades just the same.
    for (float speed : {0.0f, 0.05f, 1.0f}) {
        SCOPED_TRACE(speed);
        engine::GameObject* g = earth_sql::InsUI("effect/ReduceCoinEffect");
        ASSERT_TRUE(g);
        auto* effect = g->getComponent<ReduceCoinEffect>();
        effect->speed = speed;
        effect->colorSpeed = 0.5f;
        effect->text->text = "-30";
        const engine::Vector3 start = g->transform()->position();
        // The handle turns false once the object is destroyed, where the plain pointer g could no
        // longer be used.
        engine::Ref<engine::GameObject> handle = g;
        frames(60);
        EXPECT_EQ(effect->text->color.r, 1);
        EXPECT_EQ(effect->text->color.g, 0);
        EXPECT_NEAR(effect->text->color.a, 0.5f, 0.02f) << "alpha 1 at 0.5 a second";
        EXPECT_LE(g->transform()->position().y - start.y, 1.0f + 1e-4f) << "never past one unit up";
        EXPECT_EQ(g->transform()->position().y > start.y, speed > 0);
        // With the first 60 this makes 122 frames, just past the two seconds that alpha 1 takes at
        // 0.5 a second.
        frames(62);
        EXPECT_FALSE(handle) << "gone after 2 s";
    }
}

}  // namespace
