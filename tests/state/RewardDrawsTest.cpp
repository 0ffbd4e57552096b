#include "state/RewardDraws.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

std::vector<double> shares(const std::vector<std::int32_t>& weights, bool battle, int draws = 20000) {
    engine::Random random(2024);
    std::vector<double> wins(weights.size(), 0);
    for (int i = 0; i < draws; ++i) {
        int w = battle ? RewardDraws::battlePrize(weights, random) : RewardDraws::capsule(weights, random);
        wins[static_cast<std::size_t>(w)] += 1.0 / draws;
    }
    return wins;
}

TEST(RewardDraws, CapsuleEdges) {
    engine::Random random(1);
    EXPECT_EQ(RewardDraws::capsule({}, random), -1);
    EXPECT_EQ(RewardDraws::capsule({0, 0, 0}, random), 0);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(RewardDraws::capsule({0, 150, 0}, random), 1);
    // Two that always survive would never part: the first heaviest wins after the bound.
    EXPECT_EQ(RewardDraws::capsule({101, 200, 200}, random), 1);
}

TEST(RewardDraws, CapsuleFallbackTakesTheFirstHeaviest) {
    // A (40), B (90), C (90): whenever the rounds run out of survivors the earlier 90 wins,
    // so B beats C, and A only wins as a lone survivor.
    auto s = shares({40, 90, 90}, false);
    EXPECT_GT(s[1], s[2]);
    EXPECT_GT(s[2], s[0]);
    EXPECT_NEAR(s[0] + s[1] + s[2], 1.0, 1e-9);
}

TEST(RewardDraws, CapsuleOddsFollowTheElimination) {
    // A (30) and B (70). Slots never written hold A, so a round that leaves nobody falls back
    // to A unless B was written into a slot. By round-1 outcome:
    //   nobody: A;  A alone: A (alone it wins or falls back to A);  B alone: B;
    //   both: rounds repeat until one survives alone, or nobody (then B, the heavier slot).
    const double p = 30 / 101.0, q = 70 / 101.0;
    const double fromBoth = p * (1 - q) / (1 - p * q);
    const double expectA = (1 - p) * (1 - q) + p * (1 - q) + p * q * fromBoth;
    auto s = shares({30, 70}, false, 40000);
    EXPECT_NEAR(s[0], expectA, 0.01);
    EXPECT_NEAR(s[1], 1 - expectA, 0.01);
}

TEST(RewardDraws, BattleDrawEdges) {
    engine::Random random(1);
    EXPECT_EQ(RewardDraws::battlePrize({}, random), -1);
    EXPECT_EQ(RewardDraws::battlePrize({0}, random), 0);
    // No pass can ever choose: the heaviest wins after the bound.
    EXPECT_EQ(RewardDraws::battlePrize({0, 0, 5}, random), 2);
    EXPECT_EQ(RewardDraws::battlePrize({0, 50}, random), 1);
    for (int i = 0; i < 200; ++i) {
        int n = RewardDraws::battlePrizeCount(random);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 4);
    }
}

TEST(RewardDraws, BattleDrawOfTwo) {
    // X wins a pass when X survives and Y does not; Y when both survive; a pass where X fails
    // is repeated. So X wins x(1 − y) / x of the passes X survives, and Y the rest.
    const double x = 60 / 101.0, y = 40 / 101.0;
    auto s = shares({60, 40}, true, 40000);
    EXPECT_NEAR(s[0], 1 - y, 0.01);
    EXPECT_NEAR(s[1], y, 0.01);
    (void)x;
}

}  // namespace
