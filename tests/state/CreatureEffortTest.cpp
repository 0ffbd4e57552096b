#include "state/CreatureEffort.h"

#include <gtest/gtest.h>

#include "model/Member_Farm.h"
#include "model/Member_Mascot.h"

namespace {

Member_Mascot creature(const char* str, int vit) {
    Member_Mascot m;
    Decimal::parse(str, m.mm_str);
    m.mm_vit = vit;
    return m;
}

TEST(CreatureEffort, SatietyCostScalesWithMissingVitality) {
    struct Case {
        const char* str;
        int vit;
        float amount;
        const char* after;
    } cases[] = {
        {"50", 100, 5, "50.00"},  // full vitality: efforts cost nothing
        {"50", 40, 5, "47.00"},
        {"2", 0, 5, "0.00"},  // not below 0
        {"50", 0, 0.001f, "50.00"},
    };
    for (const Case& c : cases) {
        Member_Mascot m = creature(c.str, c.vit);
        CreatureEffort::satietyCost(m, c.amount);
        EXPECT_EQ(m.mm_str.toString(), c.after) << c.str << " " << c.vit;
    }
}

TEST(CreatureEffort, WateringFillsUpTo80) {
    struct Case {
        float shown;
        int carried;
        double farmGets;
        int keeps;
    } cases[] = {
        {30, 100, 50, 50}, {30, 20, 20, 0},
        {85, 10, 0, 10},    // the water rose past 80 meanwhile: no room, nothing moves either way
        {80, 100, 0, 100},  // full: the creature keeps its load at the cap
        {30, 250, 50, 50},  // a stored load above the cap counts as 100
        {30, -5, 0, 0},
    };
    for (const Case& c : cases) {
        Member_Mascot m = creature("50", 0);
        m.mm_save_water = c.carried;
        Member_Farm farm;
        farm.mf_water = c.shown;
        CreatureEffort::water(m, farm, c.shown);
        EXPECT_DOUBLE_EQ(farm.mf_water - c.shown, c.farmGets);
        EXPECT_EQ(m.mm_save_water, c.keeps);
    }
}

TEST(CreatureEffort, FertilisingFillsUpTo100) {
    struct Case {
        float shown;
        int carried;
        double farmGets;
        int keeps;
    } cases[] = {
        {70, 100, 30, 70}, {110, 20, 0, 20},  // above the cap: no room
    };
    for (const Case& c : cases) {
        Member_Mascot m = creature("50", 0);
        m.mm_save_muck = c.carried;
        Member_Farm farm;
        farm.mf_muck = c.shown;
        CreatureEffort::fertilise(m, farm, c.shown);
        EXPECT_DOUBLE_EQ(farm.mf_muck - c.shown, c.farmGets);
        EXPECT_EQ(m.mm_save_muck, c.keeps);
    }
}

TEST(CreatureEffort, TravelCostsByGreatCircleDistance) {
    EXPECT_DOUBLE_EQ(CreatureEffort::GetDistance(25.044884f, 121.52418f, 22.886007f, 120.386795f), 266.7198);
    EXPECT_FLOAT_EQ(CreatureEffort::travelAmount("tpe", "khh"), 2.6671979f);
    EXPECT_EQ(CreatureEffort::travelAmount("khh", "khh"), 0.0f);
    // An unknown area stands for Taipei.
    EXPECT_EQ(CreatureEffort::travelAmount("zzz", "tpe"), 0.0f);
    // Changhua's code, and the "cwh" of its scene names, are one area, not Taipei.
    const float toChanghua = CreatureEffort::travelAmount("tpe", "chw");
    EXPECT_GT(toChanghua, 1.0f);
    EXPECT_EQ(CreatureEffort::travelAmount("tpe", "cwh"), toChanghua);
    EXPECT_EQ(CreatureEffort::travelAmount("cwh", "chw"), 0.0f);
    Member_Mascot m = creature("50", 0);
    CreatureEffort::satietyCost(m, CreatureEffort::travelAmount("tpe", "khh"));
    EXPECT_EQ(m.mm_str.toString(), "47.33");
}

}  // namespace
