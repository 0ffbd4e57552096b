/*
 * Checks buying on plain records: paying from a member's two coin balances, then putting the goods
 * into the seed and tool lists. Asking the price and paying it are the same call, Shop::charge,
 * whose last argument decides whether coins are taken. The add functions change the passed vector
 * in place.
 */
#include "state/Shop.h"

#include <gtest/gtest.h>

#include "model/Member_DataInfo.h"
#include "model/Member_Seed.h"
#include "model/Member_Tool.h"

namespace {

Guid guid(const char* text) {
    Guid g;
    Guid::parse(text, g);
    return g;
}

TEST(Shop, CoinsAreCheckedInTheRowsCurrency) {
    // The unit picks the balance: 1 is gold, 2 is farm coins. Unit 0 and a negative cost are both
    // not for sale. A cost may use up a balance exactly: 100 of 100 farm coins leaves 0, but 51 of
    // 50 gold is refused.
    struct Case {
        int unit, cost;
        Shop::Outcome outcome;
        int gold, farm;
    } cases[] = {
        {1, 30, Shop::Outcome::Bought, 20, 100},         {2, 100, Shop::Outcome::Bought, 50, 0},
        {1, 51, Shop::Outcome::NotEnoughCoins, 50, 100}, {0, 1, Shop::Outcome::NotForSale, 50, 100},
        {2, -5, Shop::Outcome::NotForSale, 50, 100},
    };
    for (const Case& c : cases) {
        Member_DataInfo member;
        member.mbr_gold_coin = 50;
        member.mbr_farm_coin = 100;
        EXPECT_EQ(Shop::charge(member, c.unit, c.cost, false), c.outcome);
        EXPECT_EQ(member.mbr_gold_coin, 50);  // a check takes nothing
        EXPECT_EQ(Shop::charge(member, c.unit, c.cost, true), c.outcome);
        EXPECT_EQ(member.mbr_gold_coin, c.gold);
        EXPECT_EQ(member.mbr_farm_coin, c.farm);
    }
}

TEST(Shop, GoodsGoToTheFirstMatchingRecord) {
    const Guid seed = guid("00000000-0000-0000-0000-0000000000a1");
    std::vector<Member_Seed> seeds(2);
    seeds[0].ss_gu_id = seed;
    seeds[1].ss_gu_id = seed;
    Shop::addSeeds(seeds, seed, 10, Guid());
    EXPECT_EQ(seeds[0].ms_count, 10);
    EXPECT_EQ(seeds[1].ms_count, 0);
    // No record has this id, so one is appended with the last argument as its member id.
    Shop::addSeeds(seeds, guid("00000000-0000-0000-0000-0000000000a2"), 20, seed);
    ASSERT_EQ(seeds.size(), 3u);
    EXPECT_EQ(seeds[2].ms_count, 20);
    EXPECT_EQ(seeds[2].mbr_gu_id, seed);

    const Guid prop = guid("00000000-0000-0000-0000-000000000003");
    std::vector<Member_Tool> tools(1);
    tools[0].st_gu_id = prop;
    tools[0].mt_source = 6;
    tools[0].mt_count = 1;
    Shop::addProps(tools, prop, 3, 5, Guid());  // a battle prize is not a bought record
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools[1].mt_source, 5);
    EXPECT_EQ(tools[1].mt_count, 3);
    // Id and source now both match tools[1], so its count becomes 3 + 2 = 5.
    Shop::addProps(tools, prop, 2, 5, Guid());
    EXPECT_EQ(tools[1].mt_count, 5);
    EXPECT_EQ(tools[0].mt_count, 1);
}

}  // namespace
