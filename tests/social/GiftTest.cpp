// The gift box and the sent-gift record: the giftable props, the tabs and their icons, the
// count controls, what a sent gift takes and puts in the mail, a refused gift put back, and the
// record's rows.
#include "engine/ui/InputField.h"
#include "model/Mbr_Mail.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Seed.h"
#include "model/Member_Tool.h"
#include "social/GiftRecord.h"
#include "social/SendGift.h"
#include "social/UI_FriendList.h"
#include "tests/social/SocialFixture.h"
#include "ui/BoxMsgJump.h"
#include "ui/MessageBoxVer002.h"

using namespace socialtest;

namespace {

// These three ids pair by position with the st_code and st_name lists set in the fixture: kGrow is
// prop_3_a, kBig is prop_1_50 and kRain is prop_5. Reordering one list without the others changes
// which prop a test gives.
const char* kGrow = "11111111-0000-0000-0000-000000000001";
const char* kBig = "11111111-0000-0000-0000-000000000002";
const char* kRain = "11111111-0000-0000-0000-000000000003";
const char* kSeed = "22222222-0000-0000-0000-000000000001";
const char* kSkin = "33333333-0000-0000-0000-000000000001";

// One owned row of a prop. The other fields keep their defaults, so rows built here differ in
// nothing but id and count.
Member_Tool tool(const char* guid, int count) {
    Member_Tool t;
    t.st_gu_id = guidOf(guid);
    t.mt_count = count;
    return t;
}

// Builds an equal record on each call, so a test can compare a mail's receiver with
// buddy().mf_gu_id without keeping the object that the box was opened for.
Member_FriendInfo buddy() {
    Member_FriendInfo f;
    f.mf_status = 1;
    f.mf_mbr_id = "2002";
    f.mf_mbr_alias = "阿乙";
    f.mf_mbr_sys_img = "A2";
    f.mf_gu_id = guidOf("bbbbbbbb-0000-0000-0000-000000002002");
    return f;
}

}  // namespace

// Opens the friend panel with the gift box already set to buddy(), over a stock whose shape the
// tests depend on: a prop split over two rows, a prop that may not be given, a seed row at zero
// and two equal skin rows.
class Gifts : public SocialTest {
protected:
    Gifts() {
        earth_sql::st_gu = {kGrow, kBig, kRain};
        earth_sql::st_code = {"prop_3_a", "prop_1_50", "prop_5"};
        earth_sql::st_name = {"生長劑", "大肥料", "雨衣"};
        // The grow prop sits in row 0 with 3 and in row 3 with 4. The total of 7 and a take that
        // runs from one row into the other can both be seen that way, with unrelated rows in
        // between.
        earth_sql::pubMemberTool = {tool(kGrow, 3), tool(kBig, 9), tool(kRain, 2), tool(kGrow, 4)};
        Member_Seed seed;
        seed.ss_gu_id = guidOf(kSeed);
        seed.ms_count = 6;
        Sys_Seed tomato;
        tomato.ss_code = "Seed_Tomato_x";
        tomato.ss_name = "番茄";
        seed.Non_SysSeed = tomato;
        // The same seed with a count of 0, so the seed tab has a row it must leave out.
        Member_Seed none = seed;
        none.ms_count = 0;
        earth_sql::pubMemberSeeds = std::make_shared<std::vector<Member_Seed>>(std::vector<Member_Seed>{seed, none});
        Member_Farm_Skin skin;
        skin.sfs_gu_id = guidOf(kSkin);
        skin.mfs_count = 2;
        Sys_Farm_Skin look;
        look.sfs_code = "farm_skin_1";
        look.sfs_name = "花園";
        skin.Non_MemberFarmSkin = look;
        // Two equal rows of one skin tell a take in row order from a take out of each matching
        // row: a gift of 2 must leave 0 and 2.
        earth_sql::pubMemberFarmSkin = {skin, skin};
        HubContext::member().mbr_farm_coin = 500;
        UI_FriendList::GetFriends = {buddy()};
        panel = open("ui/UI_FriendList");
        list = panel->getComponent<UI_FriendList>();
        gift = list->SendGiftObj->getComponent<SendGift>();
        list->SendGiftButton(buddy());
        // The friend is handed over first; then the flag is raised by hand and a frame is run, so
        // that each test starts with the box open.
        gift->GetBox->JumpOut = true;
        engine.step();
    }
    // Labels of the icons in child order. Children marked for destruction are skipped, because
    // icons of the tab before can still hang under ItemView and would be read as part of the new
    // tab.
    std::vector<std::string> icons() {
        std::vector<std::string> out;
        for (int i = 0; i < gift->ItemView->transform()->childCount(); ++i) {
            engine::GameObject* g = gift->ItemView->transform()->child(i)->gameObject();
            if (!g->isBeingDestroyed()) out.push_back(textAt(*g, "Text"));
        }
        return out;
    }
    // The index counts live icons, so it matches a position in the result of icons(). FAIL()
    // leaves only this helper, so after a miss the calling test runs on with nothing chosen.
    void choose(int index) {
        int live = 0;
        for (int i = 0; i < gift->ItemView->transform()->childCount(); ++i) {
            engine::GameObject* g = gift->ItemView->transform()->child(i)->gameObject();
            if (g->isBeingDestroyed()) continue;
            if (live++ == index) return gift->ObjOnclick(*g);
        }
        FAIL() << "no icon " << index;
    }
    // Sets the text without the field's change event and then runs the judge directly, so the kept
    // value comes from this one call to MaxCountJudge().
    void typeCount(const std::string& text) {
        gift->CountValue->setTextWithoutNotify(text);
        gift->MaxCountJudge();
    }
    // The number handed to sent() rises by one with each call, so this must be called once per
    // gift sent or the count falls out of step. The emptiness test comes before back(), which is
    // undefined on an empty vector; on a failure the mail returned is a default or partly read
    // one.
    Mbr_Mail lastMail() {
        Mbr_Mail mail;
        auto all = sent(E::WriteMemberMail, ++mailsSent);
        JsonSettings settings;
        EXPECT_TRUE(!all.empty() && settings.readRecord(std::get<std::string>(all.back()), mail));
        return mail;
    }
    // Runs a frame first, so that a box raised by the click can appear; a call therefore also
    // moves the clock on. The last live box in the hierarchy gives the text, and with none the
    // result is empty.
    std::string boxText() {
        engine.step();
        std::string text;
        for (MessageBoxVer002* box : panel->getComponentsInChildren<MessageBoxVer002>(true))
            if (!box->gameObject()->isBeingDestroyed()) text = box->GetText->text;
        return text;
    }
    engine::GameObject* panel = nullptr;
    UI_FriendList* list = nullptr;
    SendGift* gift = nullptr;
    int mailsSent = 0;
};

// Fixes the tab numbers that the other tests use: 1 for props, 2 for seeds, 3 for farm skins and 4
// for beans.
TEST_F(Gifts, TabsListWhatThePlayerHoldsAndTheFriendIsShown) {
    EXPECT_EQ(gift->Name->text, "阿乙");
    EXPECT_EQ(gift->ID->text, "ID：2002");
    ASSERT_EQ(gift->props.size(), 2u) << "prop_1_50 is never given";
    EXPECT_EQ(gift->props[0].Count, 7) << "all rows of a prop together";
    gift->ShowProp(1);
    EXPECT_EQ(icons(), (std::vector<std::string>{"生長劑\n7", "雨衣\n2"}));
    gift->ShowProp(2);
    EXPECT_EQ(icons(), (std::vector<std::string>{"番茄\n6"})) << "a seed row with nothing left is not shown";
    gift->ShowProp(3);
    EXPECT_EQ(icons(), (std::vector<std::string>{"花園\n2", "花園\n2"})) << "one icon per skin row";
    // The beans tab has no icons. FarmCoin is shown in their place and GetProp is filled without a
    // tap, which is why the later test over several tabs skips choose() for tab 4.
    gift->ShowProp(4);
    engine.step();
    EXPECT_TRUE(icons().empty());
    EXPECT_TRUE(gift->FarmCoin->activeSelf());
    ASSERT_NE(gift->GetProp.get(), nullptr) << "the beans are chosen at once";
    EXPECT_EQ(gift->GetProp->count, 500);
    // Clearing the flag is all it takes to close the box; the beans and the mask follow from the
    // frames run afterwards.
    gift->GetBox->JumpOut = false;
    engine.step(2);
    EXPECT_FALSE(gift->FarmCoin->activeSelf());
    EXPECT_FALSE(list->transform()->find("gift_mask")->gameObject()->activeSelf());
}

TEST_F(Gifts, TheCountStaysBetweenZeroAndWhatIsHeld) {
    gift->ShowProp(1);
    typeCount("3");
    EXPECT_EQ(gift->CountValue->text, "0") << "nothing chosen yet";
    choose(0);
    // With 7 held, 99 is cut to 7 and -3 is raised to 0. Text that is not wholly a number counts
    // as 0, so "2a" does not become 2.
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {"5", "5"}, {"99", "7"}, {"-3", "0"}, {"2a", "0"}, {"", "0"}}) {
        typeCount(typed);
        EXPECT_EQ(gift->CountValue->text, kept) << typed;
    }
    typeCount("7");
    // Down is the press of the button and Up its release. The release itself makes a step, so both
    // limits are checked through a full press: at 7 it must not add, at 0 it must not take.
    gift->AddCountDown();
    gift->AddCountUp();
    EXPECT_EQ(gift->count(), 7) << "never above what is held";
    typeCount("0");
    gift->ReduceCountDown();
    gift->ReduceCountUp();
    EXPECT_EQ(gift->count(), 0) << "never below 0";

    // Held: nothing for the first second, then a step every 0.03 s; the release adds one more.
    gift->AddCountDown();
    // Nine frames of 0.1 s make 0.9 s, still short of the first second. Three more of 0.05 s bring
    // the hold to 1.05 s, by which time two steps have been made. The release makes the third, and
    // the frames after it show that the repeat has stopped.
    engine.step(9, 0.1);
    EXPECT_EQ(gift->count(), 0);
    engine.step(3, 0.05);
    EXPECT_EQ(gift->count(), 2);
    gift->AddCountUp();
    EXPECT_EQ(gift->count(), 3);
    engine.step(3, 0.05);
    EXPECT_EQ(gift->count(), 3) << "released";
}

// Goes through one gift in order: refused with nothing chosen, refused at a count of 0, then sent.
// The rows are cut and the mail leaves at the click, while the loading cover stays until the
// server has answered for the mail.
TEST_F(Gifts, ASentGiftTakesAcrossRowsAndTravelsAsAMailWithOneAttachment) {
    gift->ClickSendGift();
    EXPECT_EQ(boxText(), "請先選擇贈送的禮物唷~~");
    gift->ShowProp(1);
    choose(0);
    gift->ClickSendGift();
    EXPECT_EQ(boxText(), "贈送數量為0");

    // Row 0 gives its whole 3 and row 3 the remaining 2, which leaves 0 and 2. The emptied row
    // stays in the list, so index 3 still finds the second row.
    typeCount("5");
    gift->ClickSendGift();
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count, 0);
    EXPECT_EQ(earth_sql::pubMemberTool[3].mt_count, 2);
    EXPECT_EQ(earth_sql::pubMemberTool[1].mt_count, 9) << "another prop keeps its count";
    const Mbr_Mail mail = lastMail();
    EXPECT_EQ(mail.MbrMailMain.from_gu_id, HubContext::member().gu_id);
    EXPECT_EQ(mail.MbrMailMain.mbr_gu_id, buddy().mf_gu_id);
    EXPECT_EQ(mail.MbrMailMain.mbr_name, "阿乙");
    EXPECT_EQ(mail.MbrMailMain.mmm_type, 2);
    EXPECT_EQ(mail.MbrMailMain.mmm_subject, "來自小農好友的禮物");
    // The span is compared rather than the two times, since those depend on the moment of sending.
    EXPECT_EQ(mail.MbrMailMain.mmm_end - mail.MbrMailMain.mmm_start, std::chrono::hours(24 * 7));
    ASSERT_EQ(mail.MbrMailSubList.size(), 1u);
    EXPECT_EQ(mail.MbrMailSubList[0].mms_item, "tool");
    EXPECT_EQ(mail.MbrMailSubList[0].mms_item_code, "prop_3_a");
    EXPECT_EQ(mail.MbrMailSubList[0].mms_item_name, "生長劑");
    EXPECT_EQ(mail.MbrMailSubList[0].mms_item_count, 5);
    // The notice names the friend by the member id, while the mail itself is addressed by the
    // guid.
    EXPECT_EQ(sent(E::NoticeMemberMailUpdate).back(), platform::EventPayload(std::string("2002")));
    // Two rows changed, yet the tools are uploaded once for the whole gift.
    EXPECT_EQ(sent(E::WriteMemberTool).size(), 1u);
    EXPECT_TRUE(gift->loadingUI->activeSelf());
    EXPECT_EQ(gift->CountValue->text, "0");

    // A reply that holds a list, even an empty one, counts as success. The refusal test answers
    // with std::monostate instead.
    receive(E::WriteMemberMail, std::vector<std::string>{});
    EXPECT_EQ(boxText(), "已送出禮物！");
    EXPECT_FALSE(gift->loadingUI->activeSelf());
    EXPECT_FALSE(gift->GetBox->JumpOut);
    EXPECT_EQ(gift->props[0].Count, 2) << "the list follows the gift";
}

// Sends one gift from each remaining tab through the same box. The stock is not reset between
// rounds, so the checks after the loop see the sum of all three.
TEST_F(Gifts, FarmSkinsAndSeedsAreTakenRowByRowAndBeansAreCheckedAtSend) {
    // The count is what gets typed and mailed is what the mail must carry; they differ for the
    // beans alone. The upload names the write that has to follow the take.
    struct Case {
        int tab;
        std::string count;
        std::string kind;
        std::string code;
        int mailed;
        E upload;
    };
    const std::vector<Case> cases = {
        {3, "2", "farm_skin", "farm_skin_1", 2, E::WriteMemberFarmSkin},
        {2, "4", "seed", "Seed_Tomato_x", 4, E::WriteMemberSeed},
        {4, "500", "coin_farm", "", 300, E::WriteMemberData},
    };
    for (const Case& c : cases) {
        // The reply to the gift before closes the box, so each round raises the flag again.
        gift->GetBox->JumpOut = true;
        gift->ShowProp(c.tab);
        if (c.tab != 4) choose(0);
        typeCount(c.count);
        // The typed 500 was judged while 500 were held, so the cut to 300 has to come from the
        // check made at sending.
        if (c.tab == 4) HubContext::member().mbr_farm_coin = 300;  // spent elsewhere since the tab opened
        // Read before the click, so that the check asks for one more upload than before instead of
        // a fixed total.
        const int uploads = plugin->count(c.upload);
        gift->ClickSendGift();
        const Mbr_Mail mail = lastMail();
        ASSERT_EQ(mail.MbrMailSubList.size(), 1u);
        EXPECT_EQ(mail.MbrMailSubList[0].mms_item, c.kind);
        EXPECT_EQ(mail.MbrMailSubList[0].mms_item_code, c.code);
        EXPECT_EQ(mail.MbrMailSubList[0].mms_item_count, c.mailed);
        EXPECT_EQ(sent(c.upload, uploads + 1).size(), static_cast<std::size_t>(uploads + 1));
        // Answered within the round, so the next gift does not start while this one is still
        // waiting.
        receive(E::WriteMemberMail, std::vector<std::string>{});
    }
    // Taken from the rows in order, not from every row of the skin.
    EXPECT_EQ(earth_sql::pubMemberFarmSkin[0].mfs_count, 0);
    EXPECT_EQ(earth_sql::pubMemberFarmSkin[1].mfs_count, 2);
    // The seeds go from 6 to 2 with a gift of 4. The beans end at 300 - 300 = 0, where taking the
    // typed 500 would have left -200.
    EXPECT_EQ((*earth_sql::pubMemberSeeds)[0].ms_count, 2);
    EXPECT_EQ(HubContext::member().mbr_farm_coin, 0);
}

// The take of 5 left the two rows at 0 and 2. Putting it back must return 3 to the first and 2 to
// the second, which gives 3 and 4 again, rather than adding 5 to a single row.
TEST_F(Gifts, AGiftTheServerRefusesIsPutBackAndUploadedAgain) {
    gift->ShowProp(1);
    choose(0);
    typeCount("5");
    gift->ClickSendGift();
    ASSERT_EQ(earth_sql::pubMemberTool[0].mt_count, 0);
    // A reply without a value stands for the refusal.
    receive(E::WriteMemberMail, std::monostate{});
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count, 3);
    EXPECT_EQ(earth_sql::pubMemberTool[3].mt_count, 4);
    // One upload belongs to the take and the second to the return, without which the server would
    // be left with the lowered counts.
    EXPECT_EQ(sent(E::WriteMemberTool, 2).size(), 2u);
    EXPECT_NE(boxText(), "已送出禮物！");
    EXPECT_EQ(gift->props[0].Count, 7);
}

TEST_F(Gifts, TheRecordListsTheGiftsToThisFriendOnly) {
    GiftRecord* record = panel->getComponentInChildren<GiftRecord>(true);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->member_Friend.mf_mbr_id, "2002");
    // Builds a sent mail with a fixed time, so the row text can be compared exactly. A null kind
    // gives a mail without attachments.
    const auto mailTo = [](const Guid& to, const char* kind, const char* name, int n, bool read) {
        Mbr_Mail m;
        m.MbrMailMain.mbr_gu_id = to;
        m.MbrMailMain.mmm_read = read;
        m.MbrMailMain.add_time = DateTime(2024, 2, 3, 4, 5, 6);
        if (kind) {
            Mbr_Mail_Sub s;
            s.mms_item = kind;
            s.mms_item_name = name;
            s.mms_item_count = n;
            m.MbrMailSubList.push_back(s);
        }
        return m;
    };
    const Guid other = guidOf("dddddddd-0000-0000-0000-000000000009");
    record->GetBox->JumpOut = true;
    engine.step();
    record->UpdateSederMail();
    EXPECT_EQ(sent(E::GetSenderMail).back(), platform::EventPayload(HubContext::member().gu_id.toString()));
    // With no earlier record to fall back on, an empty reply shows the NoRecord sign.
    receive(E::GetSenderMail, std::vector<std::string>{});
    EXPECT_TRUE(record->NoRecord->activeSelf()) << "never sent a gift";

    // Four mails give two rows: the one to the other friend and the one without an attachment are
    // left out, and the rest keep the order of the reply. The read mark chooses between the taken
    // and the not yet taken wording.
    const std::vector<Mbr_Mail> mails = {
        mailTo(buddy().mf_gu_id, "coin_farm", "", 50, true), mailTo(other, "tool", "雨衣", 1, false),
        mailTo(buddy().mf_gu_id, nullptr, "", 0, false), mailTo(buddy().mf_gu_id, "tool", "生長劑", 2, false)};
    std::vector<std::string> texts;
    // The reply carries each mail as a JSON text of its own.
    for (const auto& m : mails) texts.push_back(JsonWriter::write(m));
    record->UpdateSederMail();
    receive(E::GetSenderMail, texts);
    engine.step();
    std::vector<std::string> rows;
    for (int i = 0; i < record->RecordObjView->transform()->childCount(); ++i) {
        engine::GameObject* g = record->RecordObjView->transform()->child(i)->gameObject();
        if (!g->isBeingDestroyed()) rows.push_back(g->getComponentInChildren<engine::Text>(true)->text);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"贈送了：豆幣 X 50  (已領)\n時間 ：2024/02/03 04:05:06",
                                              "贈送了：生長劑 X 2  (尚未領取...)\n時間 ：2024/02/03 04:05:06"}));
    EXPECT_FALSE(record->NoRecord->activeSelf());
    // The filter works on the rows alone; the stored list keeps all four mails, including those
    // that are not shown.
    EXPECT_EQ(GiftRecord::GetMails.size(), 4u);
    receive(E::GetSenderMail, std::vector<std::string>{});
    EXPECT_EQ(GiftRecord::GetMails.size(), 4u) << "an empty reply keeps the last record";
}
