// The delivery form over its prefab: prefilled from the member record, checked, and sent by the
// three paths, each waiting for its own acknowledgements; and the cancellation, whose refund
// comes only with the server's confirmation.
#include <gtest/gtest.h>

#include "economy/UI_GetGift.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "model/Member_DataInfo.h"
#include "tests/economy/GiftFixture.h"
#include "ui/ui_messageYesNo.h"

namespace {

using E = Enum_QelEvent;

// Starts each test from an order that was won but not yet sent: status 1 in the global Gift_Order,
// with the first catalogue gift in giftInfo and the contact data in the member record. The form
// works on these globals rather than on arguments, so a test that wants other data must change
// them before open().
class GiftOrderForm : public gifttest::GiftTest {
protected:
    // The order is held by reference, so these writes land in earth_sql::Gift_Order itself.
    GiftOrderForm() {
        Sys_Gift_Order& order = earth_sql::Gift_Order;
        Guid::parse("c0c0c0c0-0000-4000-8000-000000000001", order.SysOrderMain.gu_id);
        order.SysOrderMain.som_gift_code = "G001";
        order.SysOrderMain.som_gift_name = "禮盒G001";
        order.SysOrderMain.som_status = 1;
        earth_sql::giftInfo = earth_sql::pubSysGift[0];
        // The won draw has spent the fruit and the gold.
        earth_sql::pubMemberHarvest[1].mh_count = 0;
        earth_sql::pubMemberHarvest[2].mh_count = 0;
        // Low enough to tell a refund apart: the gift's price of 10 brings it to 50.
        link.member.mbr_gold_coin = 40;
        link.member.mbr_real_name = "王小明";
        link.member.mbr_real_addaress = "台北市信義路1號";
        link.member.mbr_tel1 = "0911111111";
    }
    // Puts a fresh clone under the main canvas and runs two frames so that its texts are filled
    // before a test reads them. The pointer is good only while the clone lives; after a submission
    // or a cancellation the form is gone one frame later.
    UI_GetGift* open() {
        auto prefab = engine::Resources::load<engine::Prefab>("ui/UI_GetGift");
        engine::GameObject* g = engine::instantiate(*prefab, mainCanvas->transform());
        frames(2);
        return g->getComponent<UI_GetGift>();
    }
    // Overwrites all three inputs and the consent, so nothing prefilled remains. With the stored
    // name and address passed in, the phone alone decides whether the data counts as changed.
    static void fill(UI_GetGift& form, const char* name, const char* address, const char* phone, bool consent) {
        form.name->setText(name);
        form.address->setText(address);
        form.phone->setText(phone);
        form.toggle->setIsOn(consent);
    }
    // Null means that the player has not been asked whether to save the changed data.
    ui_messageYesNo* question() {
        engine::GameObject* g = engine::GameObject::find("ui_messageYesNo(Clone)");
        return g ? g->getComponent<ui_messageYesNo>() : nullptr;
    }
    bool overlay() { return engine::GameObject::find(earth_sql::kOverlayObject) != nullptr; }
    Member_DataInfo& member() { return link.member; }
};

TEST_F(GiftOrderForm, OpensWithTheStoredContactDataAndTheRedemptionLabelsForCodeE) {
    member().mbr_tel2 = "0922222222";
    UI_GetGift* form = open();
    EXPECT_EQ(form->GiftName->text, "禮盒G001");
    EXPECT_EQ(form->name->text, "王小明");
    EXPECT_EQ(form->phone->text, "0922222222") << "the second phone when there is one";
    // Name, address and phone joined without separators, using the phone the form shows (mbr_tel2)
    // and not mbr_tel1.
    EXPECT_EQ(form->OldInfo, "王小明台北市信義路1號0922222222");
    EXPECT_EQ(form->Name->text, "收件人");
    engine::destroy(form->gameObject());
    frames(1);

    // Only the code changes and the gift name stays, so the other labels follow from the code. It
    // is set before open() because the labels are chosen as the form opens.
    earth_sql::Gift_Order.SysOrderMain.som_gift_code = "E001";
    form = open();
    EXPECT_EQ(form->Name->text, "兌換人");
    EXPECT_EQ(form->Address->text, "聯絡地址");
    EXPECT_EQ(form->Desc->text, "轉換成功並完成兌換後，請加入官方line (ID: @nurufarm )私訊小編領取。");
}

// Runs the two checks in turn on the same form: first empty inputs, then full inputs without
// consent.
TEST_F(GiftOrderForm, MissingFieldsOrConsentAreReportedBeforeAnythingIsWritten) {
    UI_GetGift* form = open();
    fill(*form, "", "", "", false);
    form->checkInfo();
    // Every missing field gets its own line in one message. Consent is missing too but is not
    // mentioned: it is reported only once the fields are filled.
    EXPECT_EQ(message(), "資料錯誤\n請填寫姓名\n請填寫地址\n請填寫手機號碼");
    fill(*form, "王小明", "台北市信義路1號", "0911111111", false);
    form->checkInfo();
    EXPECT_EQ(message(), "請勾選同意");
    EXPECT_EQ(question(), nullptr) << "unchanged data is never asked about";
    EXPECT_TRUE(link.orders.empty());
    EXPECT_TRUE(link.calls.empty());
    frames(1);
    EXPECT_NE(engine::GameObject::find("UI_GetGift(Clone)"), nullptr) << "the form stays with its input";
}

TEST_F(GiftOrderForm, EachPathWritesWhatItSavesAndWaitsForItsOwnAcknowledgements) {
    struct Case {
        const char* what;
        const char* phone;
        int answer;  // -1: not asked, 1 Yes, 0 No
        // Compared as a whole list, so the order of the writes and any repeated write matter as
        // well.
        std::vector<std::string> writes;
        const char* tel1;
        const char* tel2;
    };
    // Saving puts the form's phone into mbr_tel2 and leaves mbr_tel1 alone, even when the number
    // is the same: the unchanged case ends with 0911111111 in both. Answering No sends the order
    // with the new phone but writes no member record, so mbr_tel2 stays empty.
    const Case cases[] = {
        {"unchanged", "0911111111", -1, {"GiftOrder", "Data"}, "0911111111", "0911111111"},
        {"changed, saved", "0987654321", 1, {"GiftOrder", "Data"}, "0911111111", "0987654321"},
        {"changed, not saved", "0987654321", 0, {"GiftOrder"}, "0911111111", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the number saved by the previous pass would be prefilled, and a case could
        // change from unchanged to changed.
        member().mbr_tel2.clear();
        // A success text left from the previous pass would break the check below that success is
        // not yet shown.
        box->message_text->text.clear();
        link.calls.clear();
        link.orders.clear();
        UI_GetGift* form = open();
        fill(*form, "王小明", "台北市信義路1號", c.phone, true);
        form->checkInfo();
        if (c.answer >= 0) {
            ASSERT_NE(question(), nullptr);
            EXPECT_EQ(question()->whatmode, ui_messageYesNo::mode::saveinfo);
            EXPECT_TRUE(link.orders.empty()) << "nothing is sent before the answer";
            question()->check(c.answer == 1);
            // Removed here so that the next pass's question() cannot find this pass's dialog.
            engine::destroy(question()->gameObject());
        }
        EXPECT_EQ(link.names(), c.writes);
        ASSERT_EQ(link.orders.size(), 1u);
        const Sys_Order_Main& sent = link.orders[0].SysOrderMain;
        // The order went in with status 1; submitting is what turns it into 2.
        EXPECT_EQ(sent.som_status, 2);
        EXPECT_EQ(sent.som_phone, c.phone);
        EXPECT_EQ(sent.som_price, 10);
        EXPECT_EQ(sent.som_count, 1);
        ASSERT_EQ(link.orders[0].SysOrderSubList.size(), 2u);
        // Each order line refers to its order by id; the first is checked here, and the second
        // carries the 30 oranges of the gift.
        EXPECT_EQ(link.orders[0].SysOrderSubList[0].som_gu_id, sent.gu_id);
        EXPECT_EQ(link.orders[0].SysOrderSubList[1].sos_small_count, 30);
        EXPECT_EQ(member().mbr_tel1, c.tel1);
        EXPECT_EQ(member().mbr_tel2, c.tel2);
        frames(1);
        EXPECT_EQ(engine::GameObject::find("UI_GetGift(Clone)"), nullptr) << "the form closes";

        // A member record sent earlier and another upload are not this submission's.
        earth_sql::loadingIsOK(E::WriteMemberData);
        earth_sql::loadingIsOK(E::WriteMemberSeed);
        EXPECT_TRUE(overlay());
        // The member record's acknowledgement came before the order's and was not counted, so
        // Stage is still 0.
        EXPECT_EQ(UI_GetGift::Stage, 0);
        serverAccepts(2);
        // Two writes need a further member record acknowledgement after the order's; with the
        // order alone, its acknowledgement already completes the submission.
        if (c.writes.size() == 2) {
            EXPECT_TRUE(overlay()) << "the member record is still awaited";
            EXPECT_NE(message(), "送出成功");
            earth_sql::loadingIsOK(E::WriteMemberData);
        }
        EXPECT_EQ(message(), "送出成功");
        EXPECT_EQ(box->touch_pro_mode, 5);
        // IsOrder and Stage are static and outlive the form, so they must be back at rest before
        // the next form opens.
        EXPECT_FALSE(UI_GetGift::IsOrder);
        EXPECT_EQ(UI_GetGift::Stage, 0);
        frames(1);
        EXPECT_FALSE(overlay());
        box->touch_pro();
        // The next pass has to start from a converted order again, otherwise the status 2 checked
        // above would prove nothing.
        earth_sql::Gift_Order.SysOrderMain.som_status = 1;
    }
    EXPECT_EQ(member().mbr_real_name, "王小明");
}

// Leaves the static submission state behind on purpose, by never accepting the first order, and
// then submits a second time over it.
TEST_F(GiftOrderForm, ARefusedSubmissionLeavesNothingToCountForTheNextOne) {
    UI_GetGift* form = open();
    fill(*form, "王小明", "台北市信義路1號", "0911111111", true);
    form->checkInfo();
    // The member record is confirmed, then the order is refused: the server link removes the
    // overlay and says so.
    engine::destroy(engine::GameObject::find(earth_sql::kOverlayObject));
    frames(1);
    earth_sql::loadingIsOK(E::WriteMemberData);
    // The refusal does not clear the flag, so the second submission starts with IsOrder still
    // true.
    EXPECT_TRUE(UI_GetGift::IsOrder);

    // The paid order's form again, sent again; an unrelated acknowledgement comes meanwhile.
    form = open();
    fill(*form, "王小明", "台北市信義路1號", "0911111111", true);
    form->checkInfo();
    // Sending again starts the count from 0.
    EXPECT_EQ(UI_GetGift::Stage, 0);
    // Neither of these two counts: the member record's comes before the order is accepted, and the
    // tool's belongs to another upload.
    earth_sql::loadingIsOK(E::WriteMemberData);
    earth_sql::loadingIsOK(E::WriteMemberTool);
    EXPECT_NE(message(), "送出成功");
    serverAccepts(2);
    EXPECT_NE(message(), "送出成功") << "one acknowledgement is not two";
    earth_sql::loadingIsOK(E::WriteMemberData);
    EXPECT_EQ(message(), "送出成功");
}

TEST_F(GiftOrderForm, ACancellationRefundsOnceIntoTheLivingRowWhenTheServerConfirmsIt) {
    // The creature died since the draw: the bananas are dead stock, no living row is left.
    earth_sql::pubMemberHarvest = {gifttest::fruit("Small_Banana", 7, 1), gifttest::fruit("Small_Oranges", 0)};
    UI_GetGift* form = open();
    // This only asks; the order is sent when the box is tapped in mode 6.
    form->CancelGift();
    EXPECT_EQ(message(), "確定取消\n 取消後將退還所有小果與金幣");
    EXPECT_TRUE(box->cancel);
    EXPECT_EQ(box->touch_pro_mode, 6);
    box->touch_pro();
    frames(1);
    EXPECT_EQ(engine::GameObject::find("UI_GetGift(Clone)"), nullptr);
    ASSERT_EQ(link.orders.size(), 1u);
    EXPECT_EQ(link.orders[0].SysOrderMain.som_status, 3);
    EXPECT_EQ(member().mbr_gold_coin, 40) << "nothing back before the server confirms";

    // Another upload's acknowledgement must not release the refund.
    earth_sql::loadingIsOK(E::WriteMemberData);
    EXPECT_EQ(member().mbr_gold_coin, 40);
    // Emptied so that the list checked below holds the refund's own writes only.
    link.calls.clear();
    serverAccepts(3);
    EXPECT_EQ(member().mbr_gold_coin, 50);
    EXPECT_EQ(message(), "已取消兌換");
    EXPECT_EQ(link.names(), (std::vector<std::string>{"Data", "Harvest"}));
    // Two rows become three: the dead bananas keep their 7, the oranges go from 0 to 30, and the
    // 100 bananas get a new living row because none was left to add to.
    ASSERT_EQ(earth_sql::pubMemberHarvest.size(), 3u);
    EXPECT_EQ(earth_sql::pubMemberHarvest[0].mh_count, 7) << "the dead row keeps its fruit";
    EXPECT_EQ(earth_sql::pubMemberHarvest[1].mh_count, 30);
    EXPECT_EQ(earth_sql::pubMemberHarvest[2].mh_code, "Small_Banana");
    EXPECT_EQ(earth_sql::pubMemberHarvest[2].mh_dead, 0);
    EXPECT_EQ(earth_sql::pubMemberHarvest[2].mh_count, 100);
    // The same confirmation arriving twice must not pay 10 gold again.
    serverAccepts(3);
    EXPECT_EQ(member().mbr_gold_coin, 50) << "refunded once";
}

}  // namespace
