/*
 * Checks the level rules: the experience each level needs, the level reached with a given total,
 * how long an errand takes and how a dead creature is replaced. The tests on errands and new
 * creatures pass in a seeded random generator, so their draws repeat from run to run. The level
 * functions are plain lookups on the experience total and need no record.
 */
#include "state/CreatureLevel.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/Sys_Mascot.h"
#include "state/DeviceTime.h"

namespace {

TEST(CreatureLevel, ExperienceTable) {
    struct Case {
        int level, need;
    } cases[] = {{9, 178}, {10, 533}, {60, 500000}, {99, 1500000}, {100, 0}, {-1, 0}, {0, 178}, {59, 1599}};
    for (const Case& c : cases) EXPECT_EQ(CreatureLevel::ExeJudge(c.level), c.need) << c.level;
}

// The one-argument form counts levels from 0 and the other from 1, so they differ by one level's
// cost of 178. With 1780, ten levels from 0 cost 10 * 178, while from 1 level 10 is reached at 9 *
// 178 = 1602 with 178 left over. At 53132 the second form reaches 60 while the first is still at
// 59.
TEST(CreatureLevel, LevelsFromExperience) {
    struct Case {
        int exe, fromZero, fromOne, rest, next;
    } cases[] = {
        {0, 0, 1, 0, 178},           {178, 1, 2, 0, 178},        {1780, 10, 10, 178, 533},    {7110, 20, 20, 178, 711},
        {53131, 59, 59, 1598, 1599}, {53132, 59, 60, 0, 500000}, {2147483647, 100, 60, 0, 0},
    };
    for (const Case& c : cases) {
        int rest = -1, next = -1;
        EXPECT_EQ(CreatureLevel::NubuLV(c.exe), c.fromZero) << c.exe;
        EXPECT_EQ(CreatureLevel::NubuLV(c.exe, rest, next), c.fromOne) << c.exe;
        // For the huge total the remainder is left unchecked; what matters there is that next is
        // 0, since no further level can be reached.
        if (c.exe < 1000000) {
            EXPECT_EQ(rest, c.rest) << c.exe;
            EXPECT_EQ(next, c.next) << c.exe;
        } else {
            EXPECT_EQ(next, 0);
        }
    }
}

TEST(CreatureLevel, ErrandLastsLongerForAWeakAndDistantCreature) {
    struct Case {
        int vit;
        const char* intimate;
        double factor;
    } cases[] = {{0, "0", 2.5}, {100, "100", 0.5}, {50, "50", 1.5}};
    const DateTime now(2024, 3, 1, 12, 0, 0);
    for (const Case& c : cases) {
        Member_Mascot m;
        m.mm_vit = c.vit;
        Decimal::parse(c.intimate, m.mm_intimate);
        // The twin generator with the same seed foretells the draw n, which holds as long as
        // errand draws its length first and from this same range. A draw of 600 would last 300 s
        // at factor 0.5 and 1500 s at 2.5.
        engine::Random random(7), same(7);
        const int n = same.rangeInclusive(599, 1800);
        auto e = CreatureLevel::errand(2, m, Guid(), now, random);
        EXPECT_EQ(e.mme_mission, 2);
        EXPECT_EQ(e.mme_out_time, now);
        EXPECT_NEAR(DeviceTime::secondsBetween(now, e.mme_back_time), n * c.factor, 0.01) << c.vit;
    }
    // Over many draws the length stays within 599 … 1800 times the factor.
    engine::Random random(3);
    Member_Mascot m;
    double lo = 1e9, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        const double s =
            DeviceTime::secondsBetween(now, CreatureLevel::errand(1, m, Guid(), now, random).mme_back_time);
        lo = std::min(lo, s);
        hi = std::max(hi, s);
    }
    // A default record has the longest factor, 2.5. The 30 s margin equals 12 steps of the draw,
    // which 5000 draws practically always reach at both ends.
    EXPECT_NEAR(lo, 599 * 2.5, 30);
    EXPECT_NEAR(hi, 1800 * 2.5, 30);
    EXPECT_GE(lo, 599 * 2.5 - 0.01);
    EXPECT_LE(hi, 1800 * 2.5 + 0.01);
}

TEST(CreatureLevel, NewCreatureAfterDeath) {
    Sys_Mascot a, b;
    a.sm_code = "M1";
    b.sm_code = "M2";
    b.sm_capacity = 30;
    b.sm_vit = 60;
    b.sm_mp = 4;
    Decimal::parse("88", b.sm_str);
    Member_Mascot m;
    m.mm_dead_time = DateTime(2024, 1, 1);
    m.mm_exe = 900;
    m.mm_last_exe = 900;
    m.mm_save_water = 40;
    m.mm_skin = "m_skin_3";
    engine::Random random(1);
    int index = -1;
    // The result is the position of the drawn kind in the list. Drawing repeats until the second
    // kind comes up, because its values differ from the defaults and can be recognised in the
    // record.
    for (int i = 0; i < 20 && index != 1; ++i) index = CreatureLevel::newCreature(m, {a, b}, random);
    ASSERT_EQ(index, 1);
    EXPECT_EQ(m.mm_code, "M2");
    EXPECT_EQ(m.mm_capacity, 30);
    EXPECT_EQ(m.mm_vit, 60);
    EXPECT_EQ(m.mm_str.toString(), "88");
    EXPECT_EQ(m.mm_hp.toString(), "100");
    EXPECT_EQ(m.mm_dead_time, QelShare::DefaultTime);
    EXPECT_EQ(m.mm_exe, 0);
    EXPECT_EQ(m.mm_last_exe, 900);
    EXPECT_EQ(m.mm_save_water, 40);
    EXPECT_EQ(m.mm_skin, "m_skin_3");

    Member_Mascot unchanged = m;
    // With no kinds to draw from, the record must stay as it was, so the caller can tell by -1
    // that nothing was replaced.
    EXPECT_EQ(CreatureLevel::newCreature(m, {}, random), -1);
    EXPECT_EQ(m, unchanged);
}

}  // namespace
