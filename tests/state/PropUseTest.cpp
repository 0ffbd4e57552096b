/*
 * Checks the rules for using props on a creature or a plot: how many units may be used, what a
 * unit changes, how stock is drawn down and how ripening moves a plot's end time. The tests build
 * their records in memory and pass them straight to the PropUse functions, which change them in
 * place. Nothing is shared between tests, so their order does not matter.
 */
#include "state/PropUse.h"

#include <gtest/gtest.h>

#include "model/Member_Farm_Land.h"
#include "model/Member_Mascot.h"
#include "model/Member_Tool.h"
#include "state/DeviceTime.h"

namespace {

const char* kProp = "00000000-0000-0000-0000-000000000005";
const char* kFarm = "aaaaaaaa-0000-0000-0000-000000000001";

Member_Mascot creature(const char* str, const char* hp, int water = 0, int muck = 0) {
    Member_Mascot m;
    Decimal::parse(str, m.mm_str);
    Decimal::parse(hp, m.mm_hp);
    m.mm_save_water = water;
    m.mm_save_muck = muck;
    return m;
}

TEST(PropUse, ShortCodes) {
    // The trailing number is cut from prop_13_2 but kept in prop_1_100, so the rule cannot be a
    // plain cut at the last underscore.
    EXPECT_EQ(PropUse::shortCode("prop_1_100"), "prop_1_100");
    EXPECT_EQ(PropUse::shortCode("prop_13_2"), "prop_13");
    EXPECT_EQ(PropUse::shortCode("prop_13"), "prop_13");
    EXPECT_EQ(PropUse::shortCode("prop_5"), "prop_5");
}

TEST(PropUse, CapsByHowMuchIsMissing) {
    struct Case {
        const char* code;
        const char* str;
        const char* hp;
        int water;
        float intimacy;
        int cap;
    } cases[] = {
        {"prop_3", "95", "100", 0, 0, 1},  {"prop_3", "100", "100", 0, 0, 0}, {"prop_3", "0", "100", 0, 0, 10},
        {"prop_4", "50", "100", 0, 0, 0},  {"prop_4", "50", "71", 0, 0, 3},   {"prop_5", "50", "50", 95, 0, 1},
        {"prop_5", "50", "50", 100, 0, 0}, {"prop_9", "50", "50", 0, 61, 2},  {"prop_9", "50", "50", 0, 100, 0},
        {"prop_8", "50", "50", 0, 0, 0},
    };
    // The cap is what is missing, counted in units and rounded up: mm_str 95 lacks 5 and still
    // allows 1, mm_hp 71 lacks 29 and allows 3. A full value allows 0.
    for (const Case& c : cases) {
        Member_Mascot m = creature(c.str, c.hp, c.water);
        EXPECT_EQ(PropUse::cap(c.code, m, c.intimacy), c.cap) << c.code << " " << c.str << " " << c.hp;
    }
}

TEST(PropUse, EffectsStopAtFull) {
    Member_Mascot m = creature("95", "85", 95, 20);
    PropUse::strPotion(m, 1);
    PropUse::lifePotion(m, 1);
    PropUse::water(m, 1);
    PropUse::muck(m, 3);
    // mm_str stops at 100 from 95, while mm_hp has room for its whole 10 and goes from 85 to 95.
    // Three units of muck add 10 each, 20 to 50.
    EXPECT_EQ(m.mm_str.toString(), "100.00");
    EXPECT_EQ(m.mm_hp.toString(), "95.00");
    EXPECT_EQ(m.mm_save_water, 100);
    EXPECT_EQ(m.mm_save_muck, 50);
    m.mm_exe = 10;
    m.mm_last_exe = 500;
    PropUse::inherit(m);
    EXPECT_EQ(m.mm_exe, 510);
    EXPECT_EQ(m.mm_last_exe, 0);
    m.mm_dead_time = DateTime(2024, 1, 1);
    Decimal::parse("40", m.mm_intimate);
    PropUse::revive(m);
    EXPECT_EQ(m.mm_hp.toString(), "100");
    EXPECT_EQ(m.mm_dead_time, QelShare::DefaultTime);
    EXPECT_EQ(m.mm_intimate.toString(), "0");
}

TEST(PropUse, TakingWalksTheRecordsInOrder) {
    std::vector<Member_Tool> stock(3);
    for (auto& r : stock) Guid::parse(kProp, r.st_gu_id);
    stock[0].mt_count = 2;
    stock[1].mt_count = 0;
    stock[2].mt_count = 5;
    EXPECT_EQ(PropUse::held(stock, kProp), 7);
    // Taking 4 empties the first record (2), passes over the empty second and draws the last 2
    // from the third, leaving 3.
    PropUse::take(stock, kProp, 4);
    EXPECT_EQ(stock[0].mt_count, 0);
    EXPECT_EQ(stock[2].mt_count, 3);
    EXPECT_EQ(PropUse::held(stock, "00000000-0000-0000-0000-000000000009"), 0);
}

TEST(PropUse, RipeningMovesTheEndEarlierButNotBeforePlanting) {
    const DateTime start(2024, 4, 1, 8, 0, 0);
    struct Case {
        int value;
        double endMinutes;
    } cases[] = {{100, 0}, {50, 30}, {0, 60}};
    for (const Case& c : cases) {
        Member_Farm_Land l;
        Guid::parse(kFarm, l.mf_gu_id);
        l.mfl_no = 4;
        l.mfl_start_time = start;
        l.mfl_end_time = DeviceTime::addMinutes(start, 60);
        l.mfl_harvest_time = DeviceTime::addMinutes(start, 120);
        std::vector<Member_Farm_Land> lands{l};
        // The value is a percentage of the 60 minutes: 50 moves the end 30 minutes earlier, 100
        // moves it back to the planting time. The harvest time must stay where it was.
        EXPECT_TRUE(PropUse::ripen(lands, kFarm, 4, 60, c.value));
        EXPECT_EQ(lands[0].mfl_end_time, DeviceTime::addMinutes(start, c.endMinutes)) << c.value;
        EXPECT_EQ(lands[0].mfl_harvest_time, l.mfl_harvest_time);
        // A second agent cannot move it before the start.
        PropUse::ripen(lands, kFarm, 4, 60, 100);
        EXPECT_EQ(lands[0].mfl_end_time, start);
        EXPECT_FALSE(PropUse::ripen(lands, kFarm, 5, 60, 100));
    }
}

}  // namespace
