// A system mail's work code: the "開啟" button, the panels it opens (one live panel per code),
// the referral share and the share button.
#include <gtest/gtest.h>

#include <set>

#include "model/CatalogueFile.h"

#include "engine/ui/EventTrigger.h"
#include "platform/services/Services.h"
#include "social/Share.h"
#include "tests/social/MailFixture.h"
#include "tests/support/CapturedLog.h"

namespace {

using socialtest::MailTest;
using testsupport::CapturedLog;

// Each test opens a mail with a given work code and presses its button through the event system's
// entry point; what happened is read from the object tree, the log or the share journal.
class WorkCode : public MailTest {
protected:
    Sys_Mail coded(const std::string& code) {
        Sys_Mail m = sysMail(1, 1, "event", "快來玩");
        m.SysMailMain.smm_work_code = code;
        return m;
    }
    // Releases the opened mail's work-code button.
    void release(InMail* in) {
        engine::PointerEventData data;
        // The release goes straight to the button's trigger, without a pointer position or a hit
        // test. Inactive children are searched as well, and the frame afterwards lets the opened
        // panel settle.
        in->BottonGet->getComponentInChildren<engine::EventTrigger>(true)->onPointer(
            engine::EventTriggerType::PointerUp, data);
        frames(1);
    }
    // Only scene roots and direct children of the main canvas are counted. Each comparison adds 1
    // or 0, so an object nested deeper is not found.
    int named(const std::string& name) {
        int n = 0;
        for (engine::GameObject* root : engine.rootObjects()) n += root->name() == name;
        for (engine::Transform* t : mainCanvas->transform()->children()) n += t->gameObject()->name() == name;
        return n;
    }
};

TEST_F(WorkCode, AWorkCodeTurnsTheLayoutButtonIntoOpen) {
    InMail* in = openOnly(coded("solt3x3"));
    ASSERT_NE(in, nullptr);
    EXPECT_TRUE(in->WorkCode);
    ASSERT_NE(in->BottonGet.get(), nullptr);
    EXPECT_EQ(in->BottonGet->transform()->parent()->gameObject(), in->Mode4.get());
    EXPECT_TRUE(in->BottonGet->activeSelf());
    EXPECT_EQ(in->BottonGet->getComponentInChildren<engine::Text>(true)->text, "開啟");

    // The first mail's view is removed together with its parent before the next one opens, so the
    // second check cannot pick up the old button.
    engine.destroyImmediate(in->transform()->parent()->gameObject());
    Mbr_Mail member = mbrMail(2, 1, "from a friend");
    in = openOnly(member);
    EXPECT_FALSE(in->WorkCode);
    EXPECT_FALSE(in->BottonGet->activeSelf()) << "a member mail never shows 開啟";
}

TEST_F(WorkCode, EachCodeKeepsAtMostOneLivePanel) {
    InMail* in = openOnly(coded("solt3x3"));
    for (int i = 0; i < 3; ++i) release(in);
    // Three presses may leave one panel at the most; none would pass here too.
    EXPECT_LE(named("solt3x3(Clone)"), 1);
    // A live panel of the code blocks another.
    engine::GameObject* open = engine::GameObject::create("stand-in");
    // The map remembers the live panel of each code. An unrelated object entered under the code
    // must block the next press as a real panel would.
    InMail::workPanels["solt3x3"] = open;
    CapturedLog log;
    release(in);
    // A blocked press must not even try to load the panel, so no message about a missing resource
    // may appear.
    EXPECT_FALSE(log.contains("missing panel resource"));
    EXPECT_LE(named("solt3x3(Clone)"), 1);
    engine.destroyImmediate(open);
    release(in);
    EXPECT_LE(named("solt3x3(Clone)"), 1);
}

TEST_F(WorkCode, OtherCodesOpenTheirOwnPanelAndBadCodesNothing) {
    // The first code is well formed but has no panel; the other three hold a path or a space and
    // must be refused before anything is loaded.
    for (const char* code : {"Stamp_2020", "../ui/UI_Mail", "a b", "x/y"}) {
        SCOPED_TRACE(code);
        earth_sql::pubSysMail.clear();
        InMail* in = openOnly(coded(code));
        CapturedLog log;
        release(in);
        const bool valid = InMail::validWorkCode(code);
        // The two sides must agree: Stamp_2020 is valid and so logs a missing Work/Stamp_2020,
        // while x/y is invalid and must leave no such message.
        EXPECT_EQ(log.contains("missing panel resource Work/" + std::string(code)), valid);
        EXPECT_EQ(named(code), 0);
        engine.destroyImmediate(in->transform()->parent()->gameObject());
    }
    EXPECT_TRUE(InMail::validWorkCode("Stamp_2020-a"));
    EXPECT_FALSE(InMail::validWorkCode(""));
}

TEST_F(WorkCode, EveryWorkCodeOfTheShippedMailsOpensItsPanel) {
    std::vector<Sys_Mail> shipped;
    std::string error;
    ASSERT_TRUE(CatalogueFile::read(std::string(NURUFARM_SOURCE_DIR) + "/assets/data/Sys_Mail.json", shipped, error))
        << error;
    std::set<std::string> codes;
    for (const Sys_Mail& m : shipped) {
        const std::string& code = m.SysMailMain.smm_work_code;
        if (code.empty() || code == Share::kShareCode) continue;
        SCOPED_TRACE(code);
        // The code is recorded before the slot machine is skipped, so it still counts in the
        // comparison at the end.
        codes.insert(code);
        if (code == InMail::kSlotCode) continue;  // the slot machine's own tests open it
        InMail* in = openOnly(m);
        release(in);
        EXPECT_EQ(named(code), 1);
        engine.destroyImmediate(in->transform()->parent()->gameObject());
    }
    // The whole set is compared, so a shipped mail with a new code fails here until the code is
    // added to the list.
    EXPECT_EQ(codes, (std::set<std::string>{"solt3x3", "QRStamp_01", "QRStamp_01_map"}));
}

TEST_F(WorkCode, OpenShareSharesTheReferralTextAndTellsTheOutcome) {
    platform::ShareSheet& sheet = platform::Services::current().share;
    InMail* in = openOnly(coded("OpenShare"));
    release(in);
    ASSERT_EQ(sheet.journal().calls("share").size(), 1u);
    // The arguments are copied, so they do not depend on the journal, which grows with the second
    // share.
    const std::vector<std::string> args = sheet.journal().calls("share")[0].arguments;
    ASSERT_GE(args.size(), 2u);
    EXPECT_EQ(args[0], "Subject goes here");
    EXPECT_NE(args[1].find("我的推薦人ID是：10001\n很重要"), std::string::npos);
    EXPECT_EQ(notices().back(), "分享成功");
    // The sheet reports the next outcome as set here, so a cancelled share must give the failure
    // notice and not the earlier success.
    sheet.setOutcome(platform::ShareOutcome::Cancelled);
    release(in);
    EXPECT_EQ(notices().back(), "分享失敗");
}

TEST_F(WorkCode, TheShareButtonShowsOnlyWhileAMailOffersSharing) {
    for (bool offered : {false, true}) {
        // The mails are set before the button is created, as its first frame decides whether it
        // shows. Afterwards both passes get a sharing mail, and a button hidden in the first pass
        // must stay hidden.
        earth_sql::pubSysMail = {offered ? coded("OpenShare") : coded("solt3x3")};
        engine::GameObject* button = engine::GameObject::createRect("share", mainCanvas->transform());
        button->addComponent<Share>();
        frames(1);
        EXPECT_EQ(button->activeSelf(), offered);
        earth_sql::pubSysMail = {coded("OpenShare")};
        frames(1);
        EXPECT_EQ(button->activeSelf(), offered) << "checked once";
    }
}

}  // namespace
