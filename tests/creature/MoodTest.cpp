// The creature's mood: the two rolls against its kind's anger and tears chances, the record of
// the roll, and the new roll at a scene start once it is due or the creature has grown closer.
#include <gtest/gtest.h>

#include "CreatureFixture.h"

namespace creaturetest {
namespace {

struct Roll {
    int a, b, angry, strong;
    Nubu_Mood mood;
};

TEST(MoodRoll, TwoRollsGiveTheMood) {
    const Roll rolls[] = {
        {50, 50, 40, 60, Nubu_Mood::None},  {39, 50, 40, 60, Nubu_Mood::Angly},
        {40, 61, 40, 60, Nubu_Mood::Cry},   {10, 70, 40, 60, Nubu_Mood::Angly},  // 100 - 60 is not above 40
        {10, 70, 39, 60, Nubu_Mood::Cry},   {100, 1, 100, 0, Nubu_Mood::Cry},    // a chance of 100 misses at 100
        {0, 100, 1, 100, Nubu_Mood::Angly},
    };
    for (const Roll& r : rolls)
        EXPECT_EQ(s_elf_AI::moodFor(r.a, r.b, r.angry, r.strong), r.mood)
            << r.a << " " << r.b << " " << r.angry << " " << r.strong;
}

class Mood : public CreatureTest {
protected:
    // A record with a mood due tomorrow, rolled at intimacy 50.
    void storedMood(Nubu_Mood mood) {
        LocalInfo record = LocalInfo::created(HubContext::now());
        record.NubuMood = mood;
        record.NubuMoodTime = LocalInfo::timeText(at(1, 10));
        record.Intimate = 50;
        earth_sql::ChangeLocalInfo(record);
    }
};

TEST_F(Mood, ARollIsKeptWithItsDueTime) {
    kinds({kind(kWakeful, 0, 101, 100)});  // always angry, never in tears
    build();
    EXPECT_EQ(ai->NowNubuMood, Nubu_Mood::Angly) << "an unset due time is due";
    const LocalInfo info = stored();
    EXPECT_EQ(info.NubuMood, Nubu_Mood::Angly);
    EXPECT_FLOAT_EQ(info.Intimate, 50);
    DateTime due;
    ASSERT_TRUE(LocalInfo::readTime(info.NubuMoodTime, due));
    EXPECT_EQ(ai->ChangeMoodTime, due);
    EXPECT_GE(due, DeviceTime::addMinutes(HubContext::now(), 240));
    EXPECT_LE(due, DeviceTime::addMinutes(HubContext::now(), 360));
}

TEST_F(Mood, ANotYetDueMoodHoldsUnlessTheCreatureGrewCloser) {
    struct Case {
        float intimacy;
        bool rolled;
    } cases[] = {{60, false}, {60.4f, false}, {60.5f, true}, {62, true}};
    for (const Case& c : cases) {
        storedMood(Nubu_Mood::Cry);
        creature().mm_intimate = FloatText::twoDecimals(c.intimacy);
        if (ai) leave();
        if (!manager)
            build();
        else
            spawn();
        EXPECT_EQ(ai->NowNubuMood, c.rolled ? Nubu_Mood::None : Nubu_Mood::Cry) << c.intimacy;
        EXPECT_EQ(stored().NubuMoodTime != LocalInfo::timeText(at(1, 10)), c.rolled) << c.intimacy;
    }
}

TEST_F(Mood, AMoodFallingDueDuringPlayWaitsForTheNextStart) {
    storedMood(Nubu_Mood::Cry);
    build();
    play(1, 86400 * 2);
    EXPECT_EQ(ai->NowNubuMood, Nubu_Mood::Cry);
    leave();
    spawn();
    EXPECT_EQ(ai->NowNubuMood, Nubu_Mood::None);
}

TEST_F(Mood, TheTestSwitchRollsAtOnceAndDecidesAgain) {
    storedMood(Nubu_Mood::Cry);
    build();
    play(1);
    const DateTime decided = ai->NextCheckTime;
    ai->updatechecktime = true;
    play(1);
    EXPECT_FALSE(ai->updatechecktime);
    EXPECT_EQ(ai->NowNubuMood, Nubu_Mood::None);
    play(1);
    EXPECT_NE(ai->NextCheckTime, decided) << "decided again on the next frame";
}

}  // namespace
}  // namespace creaturetest
