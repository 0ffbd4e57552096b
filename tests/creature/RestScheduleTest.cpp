// The creature's rest over a day: what it decides at each hour for kinds of each sleep chance,
// what it keeps in the device record, and what a new scene start makes of that record.
#include <gtest/gtest.h>

#include <set>

#include "CreatureFixture.h"

namespace creaturetest {
namespace {

// How NextCheckTime is judged: At wants one exact time, Minutes a time 20 to 60 minutes from now,
// and Unset the record's unset time together with a record left untouched.
enum class End { At, Minutes, Unset };

// One row of the day's table: the clock, the kind and the stored state going in, then what the
// check must decide and write. The status is a set because some decisions hang on a random roll,
// and each outcome listed is allowed.
struct Decision {
    const char* name;
    int hour, minute;
    const char* kind;
    float intimacy;
    Nubu_Status stored;
    // Whether SleepDate already holds today's day, which means the daily nap roll has been used
    // up.
    bool napRolledToday;
    std::set<Nubu_Status> status;
    End end;
    // Passed to at() as day offset and hour: at 23:30 a sleep until five ends at day 1, hour 5,
    // while at 1:00 it ends at day 0, hour 5.
    int endDay = 0, endHour = 0;  // End::At
    bool napRollsNow = false;     // SleepDate becomes today
};

const Nubu_Status kUp = Nubu_Status::None, kSit = Nubu_Status::SitDown, kSleep = Nubu_Status::Sleep;

class RestDecision : public CreatureTest, public ::testing::WithParamInterface<Decision> {};

TEST_P(RestDecision, DecidesAndKeepsItsRest) {
    const Decision& d = GetParam();
    build();
    LocalInfo record = stored();
    record.NubuStatus = d.stored;
    setTime(d.hour, d.minute);
    // A day that is certainly not today, and still within 1 to 28: the 3rd gives 4, the 28th gives
    // 1, the 31st gives 4. It reads the clock, so setTime has to come first.
    record.SleepDate = d.napRolledToday ? HubContext::now().day() : HubContext::now().day() % 28 + 1;
    earth_sql::ChangeLocalInfo(record);
    creature().mm_code = d.kind;
    creature().mm_intimate = FloatText::twoDecimals(d.intimacy);
    // Taken after the setup's own write, so that a difference found later comes from the check
    // alone.
    const LocalInfo before = stored();

    // Called directly with no frame in between, so exactly one decision is judged.
    ai->CheckNUbuStatus();

    EXPECT_TRUE(d.status.contains(ai->NubuStatus)) << static_cast<int>(ai->NubuStatus);
    const DateTime now = HubContext::now();
    switch (d.end) {
        case End::At:
            EXPECT_EQ(ai->NextCheckTime, at(d.endDay, d.endHour));
            break;
        case End::Minutes:
            // Both ends count: at 16:00 the accepted times run from 16:20 to 17:00 inclusive.
            EXPECT_GE(ai->NextCheckTime, DeviceTime::addMinutes(now, 20));
            EXPECT_LE(ai->NextCheckTime, DeviceTime::addMinutes(now, 60));
            break;
        case End::Unset:
            EXPECT_EQ(ai->NextCheckTime, LocalInfo::unsetTime());
            break;
    }
    const LocalInfo after = stored();
    if (d.end == End::Unset) {
        EXPECT_EQ(after, before) << "nothing is written";
    } else {
        // The device record has to agree with the component after each decision that sets a time,
        // since the next scene start has only the record to go by.
        EXPECT_EQ(after.NubuStatus, ai->NubuStatus);
        EXPECT_EQ(after.NubuStatusTime, LocalInfo::timeText(ai->NextCheckTime));
        EXPECT_EQ(after.LastMapCode, "tpe_1");
    }
    // SleepDate moves to today when the nap is rolled, whether or not the roll brings sleep;
    // otherwise it keeps the value the setup gave it.
    EXPECT_EQ(after.SleepDate, d.napRollsNow ? now.day() : before.SleepDate);
}

// Values left out at the end of a row mean day 0, hour 0 and no nap roll, so a Minutes row that
// rolls the nap must spell out 0, 0 before its true. The day's limits are tried close by: 4:59
// still follows the night rules, 5:01 the day rules.
INSTANTIATE_TEST_SUITE_P(
    Day, RestDecision,
    ::testing::Values(
        Decision{"a night kind at 23:30 sleeps until five", 23, 30, "night", 50, kUp, false, {kSleep}, End::At, 1, 5},
        Decision{"a wakeful kind at 23:30 stays up, undecided", 23, 30, "owl", 50, kUp, false, {kUp}, End::Unset},
        Decision{
            "after midnight a night kind sleeps until five", 1, 0, "night", 50, kUp, true, {kSleep}, End::At, 0, 5},
        Decision{"after midnight a wakeful kind stays up", 4, 59, "owl", 50, kUp, true, {kUp}, End::Unset},
        Decision{"from five the day rules hold", 5, 1, "night", 50, kUp, true, {kUp, kSit, kSleep}, End::Minutes},
        Decision{"at two every kind naps until three", 14, 0, "wakeful", 50, kUp, false, {kSleep}, End::At, 0, 15},
        Decision{"at two a kind above 29 does not roll", 14, 0, "owl", 50, kUp, false, {kSleep}, End::At, 0, 15},
        Decision{"the daily nap once a day", 16, 0, "sleeper", 50, kUp, false, {kSleep}, End::Minutes, 0, 0, true},
        Decision{"a missed nap still counts for the day",
                 16,
                 0,
                 "wakeful",
                 50,
                 kUp,
                 false,
                 {kUp, kSit},
                 End::Minutes,
                 0,
                 0,
                 true},
        Decision{"no second nap the same day", 16, 0, "wakeful", 50, kUp, true, {kUp, kSit}, End::Minutes},
        Decision{"a sleeping creature skips the nap", 16, 0, "wakeful", 50, kSleep, false, {kUp, kSit}, End::Minutes},
        Decision{
            "in the morning a close creature stays up or sits", 10, 0, "owl", 10, kUp, true, {kUp, kSit}, End::Minutes},
        Decision{
            "in the evening a sleepy kind sleeps a while", 18, 30, "sleeper", 50, kUp, true, {kSleep}, End::Minutes}),
    [](const ::testing::TestParamInfo<Decision>& info) { return "case" + std::to_string(info.index); });

// The rolls a decision draws, over many seeds of the generator.
class RestDraws : public CreatureTest {
protected:
    // Runs the check once for each of the seeds 1 to 60 and collects the distinct results. Fixed
    // seeds make the set the same on every run. The loop sets the generator, clock, kind and
    // intimacy anew but not the stored record, so a check may start from what the one before it
    // wrote.
    std::set<Nubu_Status> outcomes(int hour, const char* code, float intimacy, std::set<DateTime>* ends = nullptr) {
        std::set<Nubu_Status> seen;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            eng.random().setSeed(seed);
            setTime(hour);
            creature().mm_code = code;
            creature().mm_intimate = FloatText::twoDecimals(intimacy);
            ai->CheckNUbuStatus();
            seen.insert(ai->NubuStatus);
            // Ends are gathered only on request; as a set, 60 equal ends leave a single entry.
            if (ends) ends->insert(ai->NextCheckTime);
        }
        return seen;
    }
};

TEST_F(RestDraws, AnEarlyNapOnlyForKindsBelow30) {
    build();
    std::set<DateTime> ends;
    // Sleep is the one outcome in all 60 draws; the draws differ only in when it ends.
    EXPECT_EQ(outcomes(14, kDozy, 50, &ends), std::set<Nubu_Status>{Nubu_Status::Sleep});
    EXPECT_TRUE(ends.contains(at(0, 15))) << "most draws sleep until three";
    EXPECT_GT(ends.size(), 1u) << "some draws sleep 20 to 60 minutes from two instead";
    // From two o'clock, 20 to 60 minutes give 14:20 to 15:00. A draw of the full 60 falls on three
    // o'clock and cannot be told from a sleep until three, so it is skipped like those.
    for (const DateTime& end : ends)
        if (end != at(0, 15)) {
            EXPECT_GE(end, at(0, 14, 20));
            EXPECT_LE(end, at(0, 15, 0));
        }
}

TEST_F(RestDraws, IntimacyTenKeepsAWakefulKindFromSleeping) {
    build();
    // Ten itself belongs to the side that does not sleep; the second call, at 9.9, lies just under
    // the limit.
    EXPECT_EQ(outcomes(10, kNightOwl, 10, nullptr), (std::set<Nubu_Status>{Nubu_Status::None, Nubu_Status::SitDown}));
    EXPECT_TRUE(outcomes(10, kNightOwl, 9.9f, nullptr).contains(Nubu_Status::Sleep))
        << "below 10 the kind's chance of sleep is rolled";
}

// The kind's sleep chance is read once for a kind: an owl stays undecided at night every
// frame without asking the catalogue again, and a new kind is read afresh.
TEST_F(RestDraws, TheKindsChanceIsKeptPerKind) {
    // Set before build(), so that the owl is the first kind the component can read a chance for.
    creature().mm_code = kNightOwl;
    build();
    setTime(23, 30);
    ai->CheckNUbuStatus();
    EXPECT_EQ(ai->NubuStatus, Nubu_Status::None);
    // The catalogue now gives the owl 100. Were it read again, the owl would sleep at 23:30 as the
    // other kind does with 71; staying undecided shows that the old 70 is in use.
    kinds({kind(kNightOwl, 100), kind(kNight, 71)});
    ai->CheckNUbuStatus();
    EXPECT_EQ(ai->NextCheckTime, LocalInfo::unsetTime()) << "the owl's 70 is kept";
    creature().mm_code = kNight;
    ai->CheckNUbuStatus();
    EXPECT_EQ(ai->NubuStatus, Nubu_Status::Sleep) << "a new kind is read";
}

// A decision taken in one run holds in the next: the creature is put back where it rests.
TEST_F(RestDraws, TheRestSurvivesARestart) {
    // The kind, the dry water store and the hour are set before build(), so that the first frame
    // already decides with them.
    creature().mm_code = kSleeper;
    creature().mm_save_water = 0;
    setTime(18, 30);
    build();
    play(1);
    // Home at once: it decided on its first frame and walks to its sleep spot.
    ASSERT_EQ(ai->NubuStatus, Nubu_Status::Sleep);
    // The end comes from a random draw, so it is kept here to compare with the restored one and to
    // move the clock past it.
    const DateTime end = ai->NextCheckTime;
    // Enough frames for the walk: exactly one rest sprite then shows and the plain one is off.
    play(200);
    EXPECT_EQ(shownRestSprites().size(), 1u);
    EXPECT_FALSE(plain()->enabled());
    const std::string spot = shownRestSprites().front();

    leave();
    play(60, 1);
    spawn();
    EXPECT_EQ(ai->NubuStatus, Nubu_Status::Sleep);
    EXPECT_EQ(ai->NextCheckTime, end);
    // The rest is taken up at its spot and not at home, so the creature does not count as in
    // place.
    EXPECT_FALSE(ai->Inplace);
    EXPECT_FALSE(plain()->enabled());
    ASSERT_EQ(shownRestSprites().size(), 1u);
    // The tight tolerance tells a creature put on the spot from one still walking towards it.
    EXPECT_LT(engine::Vector3::distance(positionOf("s_elf_rig_target_MX"), ai->TSleepPos), 1e-4f);
    engine::Transform* icon = ai->TSleepSprite->transform()->find("nubu_wearing(Local)(Clone)");
    ASSERT_TRUE(icon) << "the restored creature wants water: its sign sits on the sleep sprite";

    // Once its rest has ended it gets up, walks home and decides again.
    eng.manualDeviceClock()->advance(DeviceTime::secondsBetween(HubContext::now(), end) + 60);
    // The clock was moved by the seconds left plus 60, so it stands one minute past the end
    // whatever length was drawn. This one frame ends the rest; the 300 below leave time for the
    // walk home and a new decision.
    play(1);
    EXPECT_TRUE(plain()->enabled());
    EXPECT_TRUE(shownRestSprites().empty());
    play(300);
    EXPECT_GT(ai->NextCheckTime, end) << "decided again at home";
}

// A map other than the one last played: the creature walks home before anything else.
TEST_F(RestDraws, AnotherMapMeansAWalkHome) {
    // The record must name the other map before build(), because ChangeMap is already set, and the
    // record already names the present map, when build() returns.
    LocalInfo record = LocalInfo::created(HubContext::now());
    record.LastMapCode = "khh_1";
    earth_sql::ChangeLocalInfo(record);
    build();
    EXPECT_TRUE(ai->ChangeMap);
    EXPECT_EQ(stored().LastMapCode, "tpe_1");
    play(1);
    EXPECT_TRUE(ai->Inplace);
    EXPECT_LT(engine::Vector3::distance(positionOf("s_elf_rig_target_MX"), ai->o_elf_pos), 0.05f);
}

}  // namespace
}  // namespace creaturetest
