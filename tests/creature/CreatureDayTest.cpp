// A whole day of the farm scene with the creature on it: it rests, gets up and walks by its
// schedule, is drawn exactly once at every moment, and its needs end the day where the hub's
// rule for a day away puts them.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "CreatureSceneFixture.h"
#include "state/CreatureDecay.h"

namespace creaturetest {
namespace {

TEST_F(CreatureSceneTest, ADayOnTheFieldAgreesWithTheWholeDayRule) {
    storePlayer();
    load();
    const Member_Mascot start = earth_sql::pubMemberMascot.front();
    const DateTime dayStart = HubContext::now();

    std::set<DateTime> decisions;
    std::set<Nubu_Status> statuses;
    int drawnOtherThanOnce = 0;
    constexpr double kFrame = 1;
    // One physics step a frame: the day is about the creature's schedule, and 50 steps a
    // second made this test take over ten minutes in the sanitizer build.
    eng.time().fixedDeltaTime = kFrame;
    for (int i = 0; i < static_cast<int>(86400 / kFrame); ++i) {
        play(1, kFrame);
        decisions.insert(ai->NextCheckTime);
        statuses.insert(ai->NubuStatus);
        if (shownPictures().size() != 1) ++drawnOtherThanOnce;
    }
    ASSERT_EQ(HubContext::now(), dayStart + std::chrono::hours(24));
    earth_sql_creature::check_str_auto_reduce();
    const Member_Mascot played = earth_sql::pubMemberMascot.front();

    Member_Mascot away = start;
    CreatureDecay rule;
    rule.apply(away, dayStart + std::chrono::hours(24), earth_sql::staunchPow, true);

    EXPECT_EQ(played.mm_update, away.mm_update);
    EXPECT_NEAR(played.mm_str.toDouble(), away.mm_str.toDouble(), 0.011);
    EXPECT_NEAR(played.mm_intimate.toDouble(), away.mm_intimate.toDouble(), 0.011);
    EXPECT_EQ(played.mm_hp, away.mm_hp);
    EXPECT_EQ(played.mm_dead_time, start.mm_dead_time);

    EXPECT_EQ(drawnOtherThanOnce, 0) << "the creature is drawn once at every moment";
    EXPECT_GT(decisions.size(), 20u) << "it decides again and again over the day";
    EXPECT_EQ(statuses, (std::set<Nubu_Status>{Nubu_Status::None, Nubu_Status::SitDown, Nubu_Status::Sleep}));
    LocalInfo kept;
    ASSERT_TRUE(LocalInfo::fromJson(*platform::Services::current().saveStore.load(LocalInfo::kSaveEntry), kept));
    if (ai->NextCheckTime != LocalInfo::unsetTime()) {
        EXPECT_EQ(kept.NubuStatus, ai->NubuStatus);
        EXPECT_EQ(kept.NubuStatusTime, LocalInfo::timeText(ai->NextCheckTime));
    }
    EXPECT_EQ(kept.LastMapCode, "tpe_1");
}

}  // namespace
}  // namespace creaturetest
