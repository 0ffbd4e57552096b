// The hub's due-time list for reminders over a table of farm states, and the creature's
// absence line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesFixture.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "state/DeviceTime.h"

namespace rulestest {
namespace {

const char* kOtherFarm = "aaaaaaaa-0000-0000-0000-000000000002";

class Reminders : public RulesTest {
protected:
    // Gives the current farm the names the messages show and a dry time 30 hours ahead, which is
    // why a dry entry turns up in most expected lists. The empty catalogue leaves no rain until a
    // test adds some.
    Reminders() {
        farm().mf_map_name = "陽明山花田";
        farm().mf_area = "台北市";
        farm().mf_dry_time = at(30);
        earth_sql::pubMemberMascot.front().mm_code = "m004";
        catalogue({});
    }
    DateTime at(double hours) const { return DeviceTime::addSeconds(now(), hours * 3600); }
    // Times are hours from now, and the harvest window is counted from ripening: plot(10, 5)
    // ripens at hour 10 and can be harvested until hour 15.
    Member_Farm_Land plot(double ripeIn, double harvestWindow = 24, const char* farmGuid = kFarm) const {
        Member_Farm_Land p;
        p.mf_gu_id = guid(farmGuid);
        p.mfl_end_time = at(ripeIn);
        p.mfl_harvest_time = at(ripeIn + harvestWindow);
        return p;
    }
    Member_Farm_Event raid(double inHours, const char* farmGuid = kFarm) const {
        Member_Farm_Event e;
        e.mf_gu_id = guid(farmGuid);
        e.mfe_bug_intrusion_time = at(inHours);
        return e;
    }
    // The serial completes the last group of the id, so it must be a single digit for the text to
    // keep the length of a Guid.
    Sys_Weather_Event rain(const char* area, DateTime start, int serial) const {
        Sys_Weather_Event e;
        e.gu_id = guid("00000000-0000-0000-0000-00000000e00" + std::to_string(serial));
        e.swe_area = area;
        e.swe_start = start;
        e.swe_end = DeviceTime::addSeconds(start, 3600);
        return e;
    }
    // The entries other than the three absence reminders, as "kind name +hours".
    std::vector<std::string> summary(const std::vector<nameAndTime>& due) const {
        std::vector<std::string> out;
        for (const nameAndTime& e : due) {
            if (e.mode == "離開推播") continue;
            // Hours are cut to whole numbers, counted from the manual clock. Dates before 2000 are
            // printed in full, since an unset date would otherwise appear as a huge negative
            // count.
            const double hours = std::chrono::duration<double>(e.dateTime - now()).count() / 3600;
            out.push_back(e.mode + " " + e.notian + " " +
                          (e.dateTime.year() < 2000 ? e.dateTime.toString() : std::to_string(int(hours))));
        }
        return out;
    }
};

TEST_F(Reminders, TheListFollowsTheFarmsPlotsRaidsAndRain) {
    struct Case {
        const char* name;
        std::vector<Member_Farm_Land> plots;
        std::vector<Member_Farm_Event> raids;
        std::vector<std::string> expected;
    };
    const std::string dry = "缺水時間 陽明山花田 30";
    const std::vector<Case> cases = {
        {"empty plots: nothing to ripen, no harvest entry", {}, {}, {dry}},
        {"the earliest future ripening; one ripened an hour ago does not count",
         {plot(5), plot(2), plot(-1)},
         {},
         {"收成時間 陽明山花田 2", dry}},
        {"a raid while a plot is ripe", {plot(2)}, {raid(3)}, {"收成時間 陽明山花田 2", "蟲怪時間 陽明山花田 3", dry}},
        {"a raid before any plot is ripe, or after the harvest window",
         {plot(10, 5)},
         {raid(3), raid(16)},
         {"收成時間 陽明山花田 10", dry}},
        {"a raid on a farm the player has not", {plot(-2)}, {raid(3, kOtherFarm)}, {dry}},
        {"another farm's plot does not ripen this one", {plot(4, 24, kOtherFarm)}, {}, {dry}},
    };
    // Each case replaces both lists completely, so nothing carries over, and the list is worked
    // out afresh. With plot(2) the window runs from hour 2 to 26 and a raid at 3 is listed; with
    // plot(10, 5) raids at 3 and 16 fall on either side of the window.
    for (const Case& c : cases) {
        earth_sql::pubMemberFarmLand = c.plots;
        earth_sql::pubmemberFarmEvent = c.raids;
        EXPECT_EQ(summary(earth_sql::get_bug_time()), c.expected) << c.name;
    }
}

TEST_F(Reminders, DryTimesAreListedUnlessEmptyAndTheUnsetDateIsKept) {
    farm().mf_dry_time = QelShare::DefaultTime;
    // The 1900 default is an ordinary date to the list and stays in it, whereas a
    // default-constructed DateTime counts as empty and drops the entry.
    EXPECT_EQ(summary(earth_sql::get_bug_time()), std::vector<std::string>{"缺水時間 陽明山花田 1900-01-01 00:00:00"});
    farm().mf_dry_time = DateTime();
    EXPECT_TRUE(summary(earth_sql::get_bug_time()).empty());
}

TEST_F(Reminders, RainIsListedForUnlockedFarmsOfTheAreaWithTheAreasShortName) {
    farm().mf_dry_time = DateTime();
    catalogue({}, {}, {}, {rain("tpe", at(6), 1), rain("khh", at(7), 2), rain("tpe", DateTime(), 3)});
    // One of the three events remains: khh is another area, and the third has an empty start. The
    // text uses 台北, the farm's area 台北市 without its last character.
    EXPECT_EQ(summary(earth_sql::get_bug_time()), std::vector<std::string>{"下雨時間 台北 6"});
    // A second unlocked farm of the same area lists the same rain again; a locked one none.
    Member_Farm second = farm();
    // The copy also takes over the empty dry time, so the second farm adds nothing but its rain
    // entry. The area comes from the map code before the underscore, which tpe_1 and tpe_2 share.
    second.gu_id = guid(kOtherFarm);
    second.mf_map_code = "tpe_2";
    earth_sql::pubMemberFarm.push_back(second);
    EXPECT_EQ(summary(earth_sql::get_bug_time()), (std::vector<std::string>{"下雨時間 台北 6", "下雨時間 台北 6"}));
    for (Member_Farm& f : earth_sql::pubMemberFarm) f.mf_unlock = 0;
    EXPECT_TRUE(summary(earth_sql::get_bug_time()).empty());
}

TEST_F(Reminders, ThreeAbsenceRemindersWithTheCreaturesLineAndTheListSorted) {
    // Ripening at hour 200 puts a farm entry between two absence reminders, so a list that merely
    // appended the reminders at the end would fail the sort check.
    earth_sql::pubMemberFarmLand = {plot(200)};
    const std::vector<nameAndTime> due = earth_sql::get_bug_time();
    std::vector<nameAndTime> absence;
    for (const nameAndTime& e : due)
        if (e.mode == "離開推播") absence.push_back(e);
    ASSERT_EQ(absence.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The reminders fall one, two and three weeks from now, at hours 168, 336 and 504.
        EXPECT_EQ(absence[i].dateTime, at(24 * 7 * (i + 1)));
        EXPECT_EQ(absence[i].notian, "哼....你還不來看我～");
    }
    EXPECT_TRUE(std::is_sorted(due.begin(), due.end()));
    // The order is dry time at 30, first reminder at 168, then the harvest at 200, which makes it
    // index 2.
    EXPECT_EQ(due[2].mode, "收成時間") << "200 hours lies between the first and the second reminder";
}

TEST_F(Reminders, AbsenceLinesByCreatureKindAndNoneWithoutACreature) {
    const std::pair<const char*, const char*> lines[] = {
        {"m001", "再不來看我，我要離家出走了～"}, {"m007", "你不來找我嗎？那算了～"}, {"m008", ""}};
    for (const auto& [code, line] : lines) {
        earth_sql::pubMemberMascot.front().mm_code = code;
        EXPECT_EQ(earth_sql::nuru7dayTalk(), line) << code;
    }
    earth_sql::pubMemberMascot.clear();
    EXPECT_EQ(earth_sql::nuru7dayTalk(), "");
    // Without a creature the reminders are still listed, with empty text. The last entry is the
    // one three weeks ahead, as the dry time comes long before it.
    EXPECT_EQ(earth_sql::get_bug_time().back().notian, "");
}

}  // namespace
}  // namespace rulestest
