// The runner's play counter against the device clock: the record taken over from the answer of
// event 112 (a new member's three plays, restores while away), spending a play, the countdown
// and its restores, the video's extra play (also before any record came), failed answers.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "minigames/AdsManager.h"
#include "minigames/PlayCountCheck.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TestGuid.h"
#include "ui/MessageBoxVer002.h"

namespace {

using E = Enum_QelEvent;
using S = Enum_EventStatus;
// The one member id of these tests. It is set as the signed-in member in the fixture and stamped
// on the records, so a record from record() belongs to the member who is playing.
const char* const kMember = "11111111-0000-0000-0000-000000000001";

class PlayCountTest : public shelltest::ShellFixture {
protected:
    PlayCountTest() {
        eng.manualDeviceClock()->set(engine::DateTime::fromParts(2024, 3, 1, 8, 0, 0));
        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        // Counts the uploads by their event on the link's own callback, whatever status they
        // carry. Tests that care about a later step set writes back to 0 first.
        link->QelEventCallBack.add([this](E e, S s, const std::string&) {
            if (e == E::WriteMemberPlayCount) ++writes;
            (void)s;
        });
        earth_sql::mbr_gu_id = kMember;
        engine::GameObject::createRect("Canvas");
        engine::GameObject::create("AdsManager")->addComponent<AdsManager>();
        engine::GameObject* g = engine::GameObject::create("PlayCountCheck");
        counter = g->addComponent<PlayCountCheck>();
        counter->GetTimeText = engine::GameObject::createRect("time")->addComponent<engine::Text>();
        counter->GetCountText = engine::GameObject::createRect("count")->addComponent<engine::Text>();
        // One frame runs with the counter and its texts in place before a test posts an answer or
        // presses play.
        eng.step();
    }
    static DateTime now() { return DateTime::deviceNow(); }
    // Moves the device clock in one jump and then runs a single frame, so the counter sees the
    // whole span at once: advance(3, 20) is 200 seconds in one frame.
    void advance(int minutes, int seconds = 0) {
        eng.manualDeviceClock()->advance(minutes * 60 + seconds);
        eng.step();
    }
    // The room is joined and the server answers event 112 with `record` (none: a failure).
    void answer(std::optional<Member_Play_Count> record) {
        // The order matters: the join comes first, then the record is put into the static
        // GetPlay_Count, and then the event tells the counter to read it. The event itself carries
        // no data. Without a record the static keeps its old value and the status is Fail.
        link->QelEventCallBack.post(E::QelConnect, S::Success, "成功進入：");
        if (record) PlayCountCheck::GetPlay_Count = *record;
        link->QelEventCallBack.post(E::GetMemberPlayCount, record ? S::Success : S::Fail, "");
        eng.step();
    }
    // A missing start becomes QelShare::DefaultTime, the value the counter takes as "no restore is
    // running".
    static Member_Play_Count record(int count, std::optional<DateTime> started) {
        Member_Play_Count r;
        r.mbr_gu_id = testsupport::guid(kMember);
        r.mpc_count = count;
        r.mpc_start_restore = started ? *started : QelShare::DefaultTime;
        return r;
    }
    std::string timeText() const { return counter->GetTimeText->text; }
    std::string countText() const { return counter->GetCountText->text; }

    QelPhoton_Manager* link = nullptr;
    PlayCountCheck* counter = nullptr;
    int writes = 0;
};

// The default-made record has no member id and no plays. The counter must fill in both and upload
// the result once; at the full three plays the countdown text stays empty.
TEST_F(PlayCountTest, ANewMemberGetsThreePlaysUploadedAtOnce) {
    Member_Play_Count none;
    answer(none);
    EXPECT_EQ(counter->NowCount, 3);
    EXPECT_EQ(PlayCountCheck::GetPlay_Count->mbr_gu_id, testsupport::guid(kMember));
    EXPECT_EQ(PlayCountCheck::GetPlay_Count->mpc_count, 3);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(timeText(), "");
    EXPECT_EQ(countText(), "3");
}

// The clock starts at 8:00:00, which becomes the start of the restore. At 8:03:20 there are 600 -
// 200 = 400 seconds left, shown as 6 minutes 40. The second play leaves that start alone, so at
// 8:10:01 the first play is back, and at 8:20:01 the last one.
TEST_F(PlayCountTest, SpendingFromThreeStartsTheCountdownAndTenMinutesGiveItBack) {
    answer(record(3, std::nullopt));
    ASSERT_TRUE(counter->PlayClick());
    EXPECT_EQ(counter->NowCount, 2);
    EXPECT_EQ(PlayCountCheck::GetPlay_Count->mpc_start_restore, now());
    EXPECT_EQ(writes, 1);
    eng.step();
    EXPECT_EQ(timeText(), "10分後恢復1次");
    EXPECT_EQ(countText(), "2");
    advance(3, 20);
    EXPECT_EQ(timeText(), "6分40秒後恢復1次");
    ASSERT_TRUE(counter->PlayClick());  // a play within a running restore keeps its start
    EXPECT_EQ(counter->NowCount, 1);
    advance(6, 41);
    EXPECT_EQ(counter->NowCount, 2);
    EXPECT_TRUE(counter->restoring());
    advance(10);
    EXPECT_EQ(counter->NowCount, 3);
    EXPECT_FALSE(counter->restoring());
    // The count is right in the frame of the restore, while the emptied text is looked at one
    // frame later.
    eng.step();
    EXPECT_EQ(timeText(), "");
    EXPECT_EQ(PlayCountCheck::GetPlay_Count->mpc_count, 3);
}

TEST_F(PlayCountTest, TheRecordTakenOverRestoresTheTimeAway) {
    // One record as the server holds it, and what must come of it. A negative minutesAgo means a
    // record without a running restore; saves is the number of uploads the takeover makes.
    struct Case {
        int count, minutesAgo;
        int plays;
        std::optional<int> startMinutesAgo;  // none: no restore runs
        int saves;
    };
    // Each full ten minutes away gives one play, up to three. From 0 plays, 35 minutes fill the
    // count and the spare five are dropped; 25 minutes give two plays and leave a restore that
    // began 5 minutes ago. A full count with a start still set has it cleared and saved. The last
    // two have nothing due, so nothing is uploaded.
    for (const Case& c : {Case{0, 35, 3, std::nullopt, 1}, Case{0, 25, 2, 5, 1}, Case{3, 4, 3, std::nullopt, 1},
                          Case{1, 5, 1, 5, 0}, Case{2, -1, 2, std::nullopt, 0}}) {
        SCOPED_TRACE(std::to_string(c.count) + " plays, restore " + std::to_string(c.minutesAgo) + " min ago");
        writes = 0;
        const std::optional<DateTime> started =
            c.minutesAgo < 0 ? std::nullopt : std::optional(now() - std::chrono::minutes(c.minutesAgo));
        // The same counter takes over every case, so a new answer must replace the count of the
        // case before and not add to it.
        answer(record(c.count, started));
        EXPECT_EQ(counter->NowCount, c.plays);
        if (c.startMinutesAgo)
            EXPECT_EQ(counter->StartesRtore, now() - std::chrono::minutes(*c.startMinutesAgo));
        else
            EXPECT_FALSE(counter->restoring());
        EXPECT_EQ(writes, c.saves);
    }
    // Minutes and seconds are left out when they are zero, fractions of a second are cut (30.7
    // gives 30), and zero or less leaves just the closing words.
    EXPECT_EQ(PlayCountCheck::countdown(400), "6分40秒後恢復1次");
    EXPECT_EQ(PlayCountCheck::countdown(60), "1分後恢復1次");
    EXPECT_EQ(PlayCountCheck::countdown(30.7), "30秒後恢復1次");
    EXPECT_EQ(PlayCountCheck::countdown(0), "後恢復1次");
    EXPECT_EQ(PlayCountCheck::countdown(-3), "後恢復1次");
}

// Here the record is taken over first and the time passes afterwards. Four periods fit into 45
// minutes, but each frame gives back one play, unlike the takeover, which settles them together.
// The count stops at three although frames and time are left.
TEST_F(PlayCountTest, ALongAbsenceIsRestoredOnePeriodAFrame) {
    answer(record(0, now()));
    eng.manualDeviceClock()->advance(45 * 60);
    eng.step();
    EXPECT_EQ(counter->NowCount, 1);
    eng.step();
    EXPECT_EQ(counter->NowCount, 2);
    eng.step(3);
    EXPECT_EQ(counter->NowCount, 3);
    EXPECT_FALSE(counter->restoring());
}

TEST_F(PlayCountTest, NoPlaysOffersTheVideoAndAWatchedOneGivesAPlay) {
    answer(record(0, now()));
    writes = 0;
    // With no plays left the press is refused, and the offer appears as a message box under the
    // Canvas.
    EXPECT_FALSE(counter->PlayClick());
    eng.step();
    auto* message = engine::GameObject::find("Canvas")->getComponentInChildren<MessageBoxVer002>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->ShowText, "觀看廣告\n可以恢復1點體力");
    EXPECT_TRUE(message->Cancel->activeSelf());
    engine::PointerEventData click;
    // The whole way from the click through the video to the granted play and its upload runs
    // inside this call; no frame is stepped before the checks.
    message->ButtonTrigger->onPointer(engine::EventTriggerType::PointerClick, click);
    const auto& events = platform::Services::current().analytics.events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "點擊廣告");
    EXPECT_EQ(counter->NowCount, 1);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(counter->restoring());  // the countdown keeps running

    auto* ads = engine::GameObject::find("AdsManager")->getComponent<AdsManager>();
    // A video that was skipped or failed gives no play and causes no upload.
    for (platform::VideoOutcome o : {platform::VideoOutcome::Skipped, platform::VideoOutcome::Failed})
        ads->HandleShowResult(o);
    EXPECT_EQ(counter->NowCount, 1);
    EXPECT_EQ(writes, 1);
}

// The play from the video is counted at once, but with no record there is nothing to upload yet.
// When the record comes with two plays, the waiting one is added, 2 + 1 = 3, and the sum is
// uploaded once.
TEST_F(PlayCountTest, BeforeAnyRecordNoPlayAndAGrantedOneWaitsForTheRecord) {
    EXPECT_FALSE(counter->PlayClick());  // nothing has come: no plays
    answer(std::nullopt);                // a failed answer changes nothing
    EXPECT_EQ(counter->NowCount, 0);
    EXPECT_FALSE(PlayCountCheck::GetPlay_Count);
    auto* ads = engine::GameObject::find("AdsManager")->getComponent<AdsManager>();
    ads->HandleShowResult(platform::VideoOutcome::Finished);
    EXPECT_EQ(counter->NowCount, 1);
    EXPECT_EQ(writes, 0);
    answer(record(2, now() - std::chrono::minutes(3)));
    EXPECT_EQ(counter->NowCount, 3);  // the server's two and the video's one
    EXPECT_EQ(PlayCountCheck::GetPlay_Count->mpc_count, 3);
    EXPECT_EQ(writes, 1);
}

TEST_F(PlayCountTest, ARecordInMemoryIsTakenOverWithoutAsking) {
    PlayCountCheck::GetPlay_Count = record(2, now());
    engine::GameObject* g = engine::GameObject::create("second");
    auto* again = g->addComponent<PlayCountCheck>();
    eng.step();
    // Outside a room nothing is read; the next join asks the server.
    EXPECT_EQ(again->NowCount, 0);
    // Posted by hand because answer() would either overwrite the record already in memory or
    // report a failure. The count is read straight after, with no frame between.
    link->QelEventCallBack.post(E::QelConnect, S::Success, "成功進入：");
    link->QelEventCallBack.post(E::GetMemberPlayCount, S::Success, "");
    EXPECT_EQ(again->NowCount, 2);
}

}  // namespace
