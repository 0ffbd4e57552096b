// The local-notification scheduler: what it schedules from a due-time list (kind switches,
// the daily quiet hours across midnight, past and unset dates), and the farm scene's
// scheduler on the notification stand-in when the app goes to the background.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "model/QelShare.h"
#include "shell/pushpush_test.h"

using namespace shelltest;

namespace {

const DateTime kEvening(2024, 3, 1, 20, 0, 0);

// Keeps the order of the result and cuts each fire time to its first 16 characters, which drops
// the seconds: "2024/03/01 22:00".
std::vector<std::string> scheduledTimes(const std::vector<nameAndTime>& due, const LocalInfo& device, DateTime now) {
    std::vector<std::string> out;
    for (const platform::LocalNotification& n : pushpush_test::notificationsFor(due, device, now))
        out.push_back(n.fireTime.toString().substr(0, 16));
    return out;
}

// The raid kind still goes out with the water, harvest and rain switches off, so in the
// quiet-hours table only the time decides.
nameAndTime raidAt(DateTime t) { return {t, "陽明山花田", "蟲怪時間"}; }

// Both ends of the span are loud. With 22 to 7, 23:30 and 06:00 are dropped while 22:00 and 07:00
// sharp are kept.
TEST(Notifications, QuietHoursAreTestedOnEachEntrysTimeOfDay) {
    struct Case {
        const char* name;
        // Hours of the day. A "from" larger than "to" runs across midnight, and equal values make
        // an empty span.
        int from, to;
        DateTime now;
        // Entries must lie after "now". A past one would be dropped even with quiet hours off, and
        // the count check at the end of the loop would fail.
        std::vector<DateTime> entries;
        std::vector<std::string> scheduled;
    };
    const std::vector<Case> cases = {
        {"22 to 7: inside tonight and the next morning, the start hour itself and the end hour are not quiet",
         22,
         7,
         kEvening,
         {DateTime(2024, 3, 1, 22, 0), DateTime(2024, 3, 1, 23, 30), DateTime(2024, 3, 2, 6, 0),
          DateTime(2024, 3, 2, 7, 0), DateTime(2024, 3, 2, 12, 0)},
         {"2024/03/01 22:00", "2024/03/02 07:00", "2024/03/02 12:00"}},
        {"22 to 7: later nights are quiet too",
         22,
         7,
         kEvening,
         {DateTime(2024, 3, 3, 2, 0), DateTime(2024, 3, 3, 21, 59)},
         {"2024/03/03 21:59"}},
        {"22 to 7 at one in the morning: the night that began yesterday is quiet",
         22,
         7,
         DateTime(2024, 3, 2, 1, 0),
         {DateTime(2024, 3, 2, 3, 0), DateTime(2024, 3, 2, 8, 0)},
         {"2024/03/02 08:00"}},
        {"0 to 8 seen in the afternoon: tomorrow morning is quiet",
         0,
         8,
         DateTime(2024, 3, 1, 15, 0),
         {DateTime(2024, 3, 2, 3, 0), DateTime(2024, 3, 2, 9, 0)},
         {"2024/03/02 09:00"}},
        {"a span of no length silences nothing", 5, 5, kEvening, {DateTime(2024, 3, 2, 5, 30)}, {"2024/03/02 05:30"}},
    };
    for (const Case& c : cases) {
        LocalInfo device;
        device.NotiSleep = true;
        device.CloseNotTime = c.from;
        device.CloseNotTimeTo = c.to;
        std::vector<nameAndTime> due;
        for (const DateTime& t : c.entries) due.push_back(raidAt(t));
        EXPECT_EQ(scheduledTimes(due, device, c.now), c.scheduled) << c.name;
        // The same list with only this switch changed: whatever was missing above was therefore
        // missing because of the quiet hours.
        device.NotiSleep = false;
        EXPECT_EQ(scheduledTimes(due, device, c.now).size(), c.entries.size()) << c.name << " (quiet hours off)";
    }
}

// Eight entries go in and five come out. The dropped ones are 19:59, one minute before kEvening,
// the model's default time and a default-constructed date.
TEST(Notifications, KindSwitchesTitlesAndSkippedDates) {
    const DateTime soon(2024, 3, 2, 12, 0);
    // The third field selects the kind and its wording, the second is the name put into the title.
    // The absence entry uses its second field as the whole title and has no text.
    const std::vector<nameAndTime> due = {{soon, "陽明山花田", "缺水時間"},
                                          {soon, "陽明山花田", "收成時間"},
                                          {soon, "陽明山花田", "蟲怪時間"},
                                          {soon, "台北", "下雨時間"},
                                          {soon, "哼....你還不來看我～", "離開推播"},
                                          {DateTime(2024, 3, 1, 19, 59), "過去", "蟲怪時間"},
                                          {QelShare::DefaultTime, "未設定", "缺水時間"},
                                          {DateTime(), "空白", "缺水時間"}};
    LocalInfo device;
    const auto all = pushpush_test::notificationsFor(due, device, kEvening);
    // Fatal on purpose: the loop below indexes the five expected pairs by the size of the result.
    ASSERT_EQ(all.size(), 5u);
    const std::pair<const char*, const char*> expected[] = {
        {"陽明山花田農地缺水中", "進入遊戲努嚕才會自動幫你補水哦～"},
        {"陽明山花田有作物可收成喔", "請快快收成吧"},
        {"陽明山花田有蟲怪入侵啦", "還不快點來驅蟲"},
        {"台北正在下雨", "快用遮雨罩預防淹水喔～"},
        {"哼....你還不來看我～", ""}};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].title, expected[i].first);
        EXPECT_EQ(all[i].text, expected[i].second);
        EXPECT_EQ(all[i].channel, "channel");
        EXPECT_EQ(all[i].smallIcon, "default");
        EXPECT_EQ(all[i].largeIcon, "default");
    }
    // With every switch off the raid and the absence reminder still go out.
    device.NotiWater = device.NotiHarvest = device.NotiRain = false;
    const auto few = pushpush_test::notificationsFor(due, device, kEvening);
    // Five less the water, harvest and rain entries leaves two, still in the order of the list.
    ASSERT_EQ(few.size(), 2u);
    EXPECT_EQ(few[0].title, "陽明山花田有蟲怪入侵啦");
    EXPECT_EQ(few[1].title, "哼....你還不來看我～");
}

class SchedulerScene : public HubFixture {
protected:
    platform::LocalNotifications& notifications() { return platform::Services::current().notifications; }
    // The platform is chosen before the scene loads, because the scheduler already makes its first
    // calls while the scene starts.
    void start(platform::PlatformKind kind) {
        platform::Services::current().device.setPlatformKind(kind);
        storeCreature();
        loadScene("tpe_1");
        // A fatal failure inside loadScene returns only from that function, so it is asked for
        // again before stepping.
        ASSERT_FALSE(HasFatalFailure());
        eng.step(3);
    }
};

TEST_F(SchedulerScene, OnAndroidTheFarmSceneClearsAtStartAndSchedulesWhenItGoesToTheBackground) {
    start(platform::PlatformKind::Android);
    ASSERT_NE(engine::GameObject::find("pushpush_test"), nullptr);
    // A reference to the live journal, so calls made by the later pauses show up in it too.
    const platform::Journal& journal = notifications().journal();
    ASSERT_GE(journal.entries().size(), 3u);
    EXPECT_EQ(journal.entries()[0].call, "cancelAllScheduled");
    EXPECT_EQ(journal.entries()[1].call, "cancelAllDisplayed");
    EXPECT_EQ(journal.calls("registerChannel").front().arguments,
              (std::vector<std::string>{"channel", "def_ch", "nubu", "3"}));

    earth_sql::pubMemberMascot.front().mm_code = "m004";
    eng.setApplicationPaused(true);
    const auto& scheduled = notifications().scheduled();
    int absence = 0;
    // The comparison adds 0 or 1, which counts the absence reminders among the scheduled ones.
    for (const platform::LocalNotification& n : scheduled) absence += n.title == "哼....你還不來看我～";
    EXPECT_EQ(absence, 3);
    const std::size_t count = scheduled.size();
    // Back in the game: the reminders stay; the next background switch replaces them.
    eng.setApplicationPaused(false);
    EXPECT_EQ(notifications().scheduled().size(), count);
    eng.setApplicationPaused(true);
    // Had the second pause added to the list instead of replacing it, the size would be twice the
    // count.
    EXPECT_EQ(notifications().scheduled().size(), count);
    // One call at scene start and one for each of the two pauses; the resume makes none.
    EXPECT_EQ(journal.calls("cancelAllScheduled").size(), 3u);
}

TEST_F(SchedulerScene, OtherPlatformsScheduleNothing) {
    // Unlike on Android, not even the clearing calls and the channel registration at scene start
    // are made.
    start(platform::PlatformKind::IPhone);
    eng.setApplicationPaused(true);
    EXPECT_TRUE(notifications().journal().entries().empty());
    EXPECT_TRUE(notifications().scheduled().empty());
}

}  // namespace
