/*
 * Checks the creature's fruit store, a list of rows that each hold one kind of fruit, a count and
 * a dead flag. Harvests and the space check look at living rows; death and revival turn rows from
 * one state to the other. Both return the rows whose old records have to be deleted, so the caller
 * must pass them on.
 */
#include "state/FruitStore.h"

#include <gtest/gtest.h>

#include "model/Member_Harvest.h"

namespace {

Member_Harvest row(const char* code, int count, int dead) {
    Member_Harvest h;
    h.mh_code = code;
    h.mh_count = count;
    h.mh_dead = dead;
    return h;
}

// The seed code is turned into the fruit code, Seed_Guava to Small_Guava. The dead row comes first
// but is skipped, so 2 + 3 = 5 lands in the second.
TEST(FruitStore, HarvestGoesIntoTheFirstLivingRowOfItsFruit) {
    std::vector<Member_Harvest> rows{row("Small_Guava", 4, 1), row("Small_Guava", 2, 0)};
    FruitStore::store(rows, "Seed_Guava", 3, Guid(), DateTime(2024, 1, 1));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mh_count, 4);
    EXPECT_EQ(rows[1].mh_count, 5);
    FruitStore::store(rows, "Seed_Mango", 1, Guid(), DateTime(2024, 1, 2));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].mh_code, "Small_Mango");
    EXPECT_EQ(rows[2].add_time, DateTime(2024, 1, 2));
    EXPECT_FALSE(rows[2].gu_id.isEmpty());
}

TEST(FruitStore, OnlyLivingFruitFillsTheBelly) {
    std::vector<Member_Harvest> rows{row("Small_A", 5, 0), row("Small_B", 50, 1)};
    // Five living pieces leave room under a capacity of 6 but not of 5; the 50 dead ones do not
    // count.
    EXPECT_TRUE(FruitStore::hasSpace(rows, 6));
    EXPECT_FALSE(FruitStore::hasSpace(rows, 5));
}

TEST(FruitStore, DeathSpoilsLivingFruitAndDropsDeadFruit) {
    std::vector<Member_Harvest> rows{row("Small_A", 1, 0), row("Small_B", 2, 1), row("Small_C", 3, 0)};
    auto removed = FruitStore::spoil(rows);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].mh_code, "Small_B");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mh_dead, 1);
    EXPECT_EQ(rows[1].mh_dead, 1);
}

TEST(FruitStore, RevivalMergesDeadFruitBack) {
    Member_Harvest dead = row("Small_A", 4, 1);
    Member_Harvest lone = row("Small_B", 2, 1);
    Guid::parse("11111111-1111-1111-1111-111111111111", lone.gu_id);
    std::vector<Member_Harvest> rows{dead, row("Small_A", 3, 0), lone};
    auto removed = FruitStore::revive(rows);
    // Two rows are returned although the list shrinks by one: the merged row is gone, and the lone
    // one lives on under a new id, so its old record has to go too.
    EXPECT_EQ(removed.size(), 2u);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mh_code, "Small_A");
    EXPECT_EQ(rows[0].mh_count, 7);
    EXPECT_EQ(rows[1].mh_code, "Small_B");
    EXPECT_EQ(rows[1].mh_dead, 0);
    EXPECT_NE(rows[1].gu_id, lone.gu_id);
}

}  // namespace
