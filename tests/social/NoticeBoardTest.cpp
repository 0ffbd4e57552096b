// The notice board of the farm start: its order, its advance and OK buttons, its frames, the
// do-not-show tick; and the push start-up and the older mail panels beside the mailbox.
#include <gtest/gtest.h>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "platform/services/Services.h"
#include "social/JumpNoti.h"
#include "social/Mail_InSide.h"
#include "social/Mail_UpTitle.h"
#include "social/Mail_item.h"
#include "social/PushStartSetting.h"
#include "tests/social/MailFixture.h"
#include "tests/support/CapturedLog.h"

namespace {

using socialtest::MailTest;

// Fills the earth_sql mail lists by hand, builds the board from its prefab and drives it through
// its own event trigger, then reads the texts, sprites and frames it shows. The lists are filled
// before openBoard, because the board takes its notices from them. Tests that open several boards
// destroy each one before the next. The last two tests use the same fixture for the push start-up,
// read from the service's journal, and for the older mail panel.
class NoticeBoard : public MailTest {
protected:
    JumpNoti* openBoard() {
        engine::GameObject* board = earth_sql::InsUI("ui/JumpNoti", true);
        EXPECT_NE(board, nullptr);
        // One frame passes before the component is handed out, so tests read a board that has had
        // its first update.
        frames(1);
        return board ? board->getComponent<JumpNoti>() : nullptr;
    }
    void press(JumpNoti* board) {
        engine::PointerEventData data;
        // The event goes through the trigger instead of a method call, so it runs only what is
        // registered there at that moment.
        board->ButtonEvent->onPointer(engine::EventTriggerType::PointerUp, data);
        frames(1);
    }
    // Returns the index of the first active entry of ImageSize, or -1 when none is active.
    int frameShown(JumpNoti* board) {
        for (std::size_t k = 0; k < board->ImageSize.size(); ++k)
            if (board->ImageSize[k]->activeSelf()) return static_cast<int>(k);
        return -1;
    }
};

TEST_F(NoticeBoard, ShowsTheNewestNoticeFirstAndClosesOnTheLastOK) {
    // Of the three mails only the two of type 3 are notices. They come from both lists and are
    // ordered by time together, so the member's mail of 3 July goes ahead of the system's of 1
    // July.
    earth_sql::pubSysMail = {sysMail(1, 3, "old", "七月一日", at(2020, 7, 1)), sysMail(2, 2, "gift", "not a notice")};
    earth_sql::pubMemberMail = {mbrMail(3, 3, "new", "七月三日", at(2020, 7, 3))};
    JumpNoti* board = openBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetList.size(), 2u);
    EXPECT_EQ(board->Text->text, "七月三日");
    EXPECT_TRUE(earth_sql::pubMemberMail[0].MbrMailMain.mmm_read) << "shown counts as read";
    // A notice is marked when its turn comes, not when the board opens.
    EXPECT_FALSE(earth_sql::pubSysMail[0].IsRead);
    EXPECT_NE(board->b_text->text, "OK");
    press(board);
    EXPECT_EQ(board->Text->text, "七月一日");
    EXPECT_EQ(board->b_text->text, "OK");
    EXPECT_TRUE(earth_sql::pubSysMail[0].IsRead);
    EXPECT_TRUE(link.sysMails.empty() && link.mbrMails.empty()) << "nothing uploaded";
    press(board);
    // 185 frames are three seconds at 60 frames a second, with five to spare for the board to go.
    frames(3 * 60 + 5);
    EXPECT_EQ(engine::GameObject::find("JumpNoti(Clone)"), nullptr);
}

TEST_F(NoticeBoard, PicksItsFrameAndLinkByTextAndLink) {
    struct Case {
        const char* content;
        const char* link;
        int frame;
        bool more;
    };
    // Text gives frame 1 with or without a link, a link alone gives frame 0, and neither gives
    // frame 4. The More button follows the link alone.
    for (const Case& c : {Case{"有字有連結", "https://example.org/", 1, true}, Case{"有字", "", 1, false},
                          Case{"", "https://example.org/", 0, true}, Case{"", "", 4, false}}) {
        SCOPED_TRACE(std::string(c.content) + "|" + c.link);
        Sys_Mail m = sysMail(1, 3, "n", c.content);
        m.SysMailMain.smm_www = c.link;
        earth_sql::pubSysMail = {m};
        JumpNoti* board = openBoard();
        EXPECT_EQ(frameShown(board), c.frame);
        EXPECT_EQ(board->More->activeSelf(), c.more);
        EXPECT_EQ(board->b_text->text, "OK") << "a single notice";
        // Removes this board before the next case opens one under the same name.
        engine.destroyImmediate(board->gameObject());
    }
}

TEST_F(NoticeBoard, ButtonEventSetClearsTheAdvanceOnlyBeforeTheLastNotice) {
    // Board opened: the first notice is shown and Next is 1.
    for (const auto& [notices, cleared] : {std::pair{3, true}, std::pair{2, false}, std::pair{1, false}}) {
        SCOPED_TRACE(notices);
        earth_sql::pubSysMail.clear();
        // The dates fall as i grows (9, 8, 7 July), so the newest-first order is also the order of
        // insertion.
        for (int i = 0; i < notices; ++i)
            earth_sql::pubSysMail.push_back(sysMail(i + 1, 3, "n", "第" + std::to_string(i + 1), at(2020, 7, 9 - i)));
        JumpNoti* board = openBoard();
        board->ButtonEventSet();
        EXPECT_EQ(board->ButtonEvent->triggers.empty(), cleared);
        engine.destroyImmediate(board->gameObject());
    }
}

TEST_F(NoticeBoard, DebugInfoLogsTheNoticeAndWhoSentIt) {
    Sys_Mail sys = sysMail(1, 3, "n", "系統內容");
    sys.SysMailMain.smm_www = "https://example.org/s";
    sys.SysMailMain.smm_img = "img/s.png";
    Mbr_Mail mbr = mbrMail(2, 3, "n", "玩家內容");
    mbr.MbrMailMain.mmm_www = "https://example.org/m";
    mbr.MbrMailMain.mmm_img = "img/m.png";
    testsupport::CapturedLog log;
    // The switch is static and would outlast this test, so it is turned off again after the two
    // calls.
    engine::Log::setDebugEnabled(true);
    // The second member of the pair may hold either mail type, and that type decides the prefix of
    // the line: 系統 for a system mail, 玩家 for a member's.
    JumpNoti::debugInfo({sys.SysMailMain.add_time, sys});
    JumpNoti::debugInfo({mbr.MbrMailMain.add_time, mbr});
    engine::Log::setDebugEnabled(false);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "（系統）彈出事件 系統內容 https://example.org/s img/s.png");
    EXPECT_EQ(log.lines[1], "（玩家）彈出事件 玩家內容 https://example.org/m img/m.png");
}

TEST_F(NoticeBoard, TheTickIsStoredOnTheDevice) {
    earth_sql::pubSysMail = {sysMail(1, 3, "n")};
    JumpNoti* board = openBoard();
    EXPECT_EQ(board->Tick->sprite, board->TickOff);
    board->TickBut();
    EXPECT_TRUE(earth_sql::LoadLoacalInfo().NoShowJumpNoti);
    EXPECT_EQ(board->Tick->sprite, board->TickOn);
    // The next board is a new object, so its ticked sprite can come only from the stored setting.
    engine.destroyImmediate(board->gameObject());
    board = openBoard();
    EXPECT_EQ(board->Tick->sprite, board->TickOn);
    board->TickBut();
    EXPECT_FALSE(earth_sql::LoadLoacalInfo().NoShowJumpNoti);
}

TEST_F(NoticeBoard, OnlyWebLinksOpen) {
    platform::LinkOpener& links = platform::Services::current().links;
    for (const char* address : {"https://example.org/a", "javascript:alert(1)", "file:///etc/passwd"}) {
        Sys_Mail m = sysMail(1, 3, "n", "t");
        m.SysMailMain.smm_www = address;
        earth_sql::pubSysMail = {m};
        JumpNoti* board = openBoard();
        // The journal keeps the calls of earlier rounds, so it is emptied before the press.
        links.journal().clear();
        board->MoreBut();
        // rfind from position 0 can match only at the start, which makes it a prefix test: one
        // call is expected for the https address and none for the other two.
        EXPECT_EQ(links.journal().calls("openLink").size(), std::string(address).rfind("https", 0) == 0 ? 1u : 0u)
            << address;
        engine.destroyImmediate(board->gameObject());
    }
}

TEST_F(NoticeBoard, PushStartUpRunsInOrderAndPausesInAppMessages) {
    platform::PushService& push = platform::Services::current().push;
    engine::GameObject::create("push")->addComponent<PushStartSetting>();
    EXPECT_TRUE(push.initialised());
    EXPECT_TRUE(push.inAppMessagesPaused());
    std::vector<std::string> calls;
    for (const auto& e : push.journal().entries()) calls.push_back(e.call);
    // Must be fatal, since front() and back() need a list that isn't empty. Only the first and
    // last calls are pinned; those between may change order without failing here.
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls.front(), "beginInitialisation");
    EXPECT_EQ(calls.back(), "promptForPermission");
}

TEST_F(NoticeBoard, TheOlderMailPanelOpensAndClosesByItsTitle) {
    engine::GameObject::create("row")->addComponent<Mail_item>()->OpenMail();
    engine::GameObject* panel = engine::GameObject::find("Mail_InSide(Clone)");
    ASSERT_NE(panel, nullptr);
    frames(1);
    engine::PointerEventData data;
    panel->getComponentInChildren<Mail_UpTitle>()->Close->onPointer(engine::EventTriggerType::PointerClick, data);
    // Two seconds at 60 frames a second for the panel to close and be gone.
    frames(2 * 60);
    EXPECT_EQ(engine::GameObject::find("Mail_InSide(Clone)"), nullptr);
}

}  // namespace
