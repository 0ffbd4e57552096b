/*
 * Checks how a creature's satiety, health and intimacy fall with elapsed time. Most tests build a
 * record last updated at kT0, call apply with a later or earlier time, and read the changed record
 * back as two-decimal text. Health starts to fall once satiety is used up, and the call that finds
 * the creature starved also writes its death into the record. Tests that call apply repeatedly
 * keep one decay object, because it has to carry fractions from call to call and notice changes
 * made to the record in between.
 */
#include "state/CreatureDecay.h"

#include <gtest/gtest.h>

#include "model/Member_Mascot.h"
#include "state/DeviceTime.h"

namespace {

const DateTime kT0(2024, 5, 1, 8, 0, 0);

// mm_update is the moment from which the next apply counts, so a case can give its time as an
// offset from kT0. mm_exe is nonzero so that its copy in mm_last_exe after a death can be told
// from a default.
Member_Mascot creature(const char* str, const char* hp, int vit, const char* intimate = "50") {
    Member_Mascot m;
    Decimal::parse(str, m.mm_str);
    Decimal::parse(hp, m.mm_hp);
    Decimal::parse(intimate, m.mm_intimate);
    m.mm_vit = vit;
    m.add_time = DateTime(2024, 1, 1);
    m.mm_update = kT0;
    m.mm_exe = 1234;
    return m;
}

std::string text(const Decimal& d) { return d.toString(); }

TEST(CreatureDecay, SatietyFallsByVitalityPerHour) {
    struct Case {
        int vit;
        double hours;
        const char* str;
    } cases[] = {
        {100, 10, "80.00"},  // full vitality never gets hungry
        {40, 10, "74.00"},   // 0.6 points per hour
        {0, 1, "79.00"},
        {90, 0, "80.00"},
    };
    // The hourly loss is (100 - vitality) / 100, so vitality 40 over 10 hours takes 0.6 * 10 = 6
    // and leaves 74.00. A call with no time elapsed still reports applied.
    for (const Case& c : cases) {
        CreatureDecay decay;
        Member_Mascot m = creature("80", "100", c.vit);
        auto r = decay.apply(m, DeviceTime::addSeconds(kT0, c.hours * 3600), 0, true);
        EXPECT_TRUE(r.applied);
        EXPECT_FALSE(r.starved);
        EXPECT_EQ(text(m.mm_str), c.str) << c.vit << " " << c.hours;
    }
}

TEST(CreatureDecay, HungerEatsHealthAndStarvesWhenItRoundsToZero) {
    struct Case {
        const char* str;
        const char* hp;
        double hours;
        bool tutorialDone;
        bool starved;
        const char* hpAfter;
    } cases[] = {
        {"1", "5", 7, true, true, "0.00"},     // health -1: starves, stored as 0
        {"1", "6.4", 7, true, true, "0.00"},   // 0.4 rounds to 0
        {"1", "6.5", 7, true, false, "0.50"},  // 0.5 rounds to 1 and lives
        {"1", "5", 7, false, false, "0.00"},   // the tutorial creature cannot die
    };
    // Satiety 1 at vitality 0 lasts the first of the seven hours. The other six take one health
    // each, so 6.5 ends at 0.50 and 5 would end at -1.
    for (const Case& c : cases) {
        CreatureDecay decay;
        Member_Mascot m = creature(c.str, c.hp, 0);
        const DateTime now = DeviceTime::addSeconds(kT0, c.hours * 3600);
        auto r = decay.apply(m, now, 0, c.tutorialDone);
        EXPECT_EQ(r.starved, c.starved) << c.hp;
        EXPECT_EQ(text(m.mm_str), "0.00");
        EXPECT_EQ(text(m.mm_hp), c.hpAfter) << c.hp;
        if (c.starved) {
            EXPECT_EQ(m.mm_dead_time, now);
            EXPECT_EQ(m.mm_last_exe, 1234);
            EXPECT_EQ(text(m.mm_intimate), "0.00");
        } else {
            EXPECT_EQ(m.mm_dead_time, QelShare::DefaultTime);
        }
    }
}

// With satiety and health already at 0, it is the set mm_dead_time that keeps the call from
// reporting a second starvation and moving the time of death.
TEST(CreatureDecay, ADeadCreatureDoesNotDieTwice) {
    CreatureDecay decay;
    Member_Mascot m = creature("0", "0", 0);
    const DateTime died(2024, 4, 1);
    m.mm_dead_time = died;
    auto r = decay.apply(m, DeviceTime::addSeconds(kT0, 3600), 0, true);
    EXPECT_FALSE(r.starved);
    EXPECT_EQ(m.mm_dead_time, died);
    EXPECT_EQ(text(m.mm_hp), "0.00");
}

TEST(CreatureDecay, IntimacyFallsSlowerWithStrength) {
    struct Case {
        float staunch;
        double seconds;
        const char* after;
    } cases[] = {{0, 86400, "75.00"}, {100, 604800, "0.00"}, {100, 302400, "50.00"}};
    // At strength 0 one day takes 25 points. At strength 100 the whole 100 points last seven days,
    // so half that time, 302400 s, leaves 50.
    for (const Case& c : cases) {
        CreatureDecay decay;
        Member_Mascot m = creature("100", "100", 100, "100");
        decay.apply(m, DeviceTime::addSeconds(kT0, c.seconds), c.staunch, true);
        EXPECT_EQ(text(m.mm_intimate), c.after) << c.staunch;
    }
}

TEST(CreatureDecay, NewRecordOnlyTakesTheTime) {
    CreatureDecay decay;
    Member_Mascot m = creature("80", "100", 0);
    m.add_time = DateTime(2024, 6, 1);
    m.mm_update = QelShare::DefaultTime;
    const DateTime now(2024, 6, 2);
    auto r = decay.apply(m, now, 0, true);
    EXPECT_FALSE(r.applied);
    EXPECT_EQ(m.mm_update, now);
    // The text is still 80 and not 80.00, so satiety was not even rewritten with the same value.
    EXPECT_EQ(text(m.mm_str), "80");
}

TEST(CreatureDecay, ClockSetBackCountsAsNoTime) {
    CreatureDecay decay;
    Member_Mascot m = creature("80", "100", 0);
    const DateTime earlier = DeviceTime::addSeconds(kT0, -7200);
    // The earlier time must become the new reference. If kT0 were kept, the next call, still an
    // hour before kT0, would again count no time and satiety would stay at 80.00.
    decay.apply(m, earlier, 0, true);
    EXPECT_EQ(text(m.mm_str), "80.00");
    EXPECT_EQ(m.mm_update, earlier);
    // From the new reference on, time counts normally.
    decay.apply(m, DeviceTime::addSeconds(earlier, 3600), 0, true);
    EXPECT_EQ(text(m.mm_str), "79.00");
}

TEST(CreatureDecay, TenSecondStepsAddUpLikeOneLongStep) {
    // Each step moves satiety by less than a hundredth: the decay must not round it away.
    CreatureDecay stepped, once;
    Member_Mascot a = creature("90", "100", 40, "80");
    Member_Mascot b = a;
    DateTime now = kT0;
    // 8640 steps of 10 s make one day, and 0.6 * 24 = 14.4 off 90 gives 75.60. A single step is
    // about 0.0017, which two decimals cannot show.
    for (int i = 0; i < 8640; ++i) {
        now = DeviceTime::addSeconds(now, 10);
        stepped.apply(a, now, 20, true);
    }
    once.apply(b, now, 20, true);
    EXPECT_NEAR(a.mm_str.toDouble(), b.mm_str.toDouble(), 0.011);
    EXPECT_NEAR(a.mm_intimate.toDouble(), b.mm_intimate.toDouble(), 0.011);
    EXPECT_EQ(text(b.mm_str), "75.60");
}

TEST(CreatureDecay, AChangedRecordIsTakenAsItIs) {
    CreatureDecay decay;
    Member_Mascot m = creature("50", "100", 0);
    decay.apply(m, DeviceTime::addSeconds(kT0, 10), 0, true);
    // The next call has to start from this 90 and not from the unrounded 49.997 left by the first
    // call: one hour then gives 89.00 instead of 49.00.
    Decimal::parse("90", m.mm_str);  // fed in between
    decay.apply(m, DeviceTime::addSeconds(kT0, 3610), 0, true);
    EXPECT_EQ(text(m.mm_str), "89.00");
}

}  // namespace
