// The exchange record over its prefabs: a row per order with its status texts and colour, the
// shipping note of its gift, the scroll limits, one see-more notice at a time, a paid order
// whose form was never sent offered again, and a lost draw's unconfirmed status written again.
#include <gtest/gtest.h>

#include "economy/GetOrderMain.h"
#include "economy/GetOrderSub.h"
#include "economy/Ship_descBut.h"
#include "economy/UI_GetGift.h"
#include "engine/draw/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/economy/GiftFixture.h"

namespace {

// The number becomes the last digit of the id, so it must stay between 0 and 9; a second digit
// would make the id too long. Equal numbers give equal ids, which the lost draw's test uses to
// describe one order in two states.
Sys_Gift_Order order(int n, int status, const std::string& code = "G001") {
    Sys_Gift_Order o;
    Guid::parse("d0d0d0d0-0000-4000-8000-00000000000" + std::to_string(n), o.SysOrderMain.gu_id);
    o.SysOrderMain.som_no = "NF-" + std::to_string(n);
    o.SysOrderMain.som_gift_code = code;
    o.SysOrderMain.som_gift_name = "禮盒" + code;
    o.SysOrderMain.som_name = "王小明";
    o.SysOrderMain.som_address = "台北市信義路1號";
    o.SysOrderMain.som_phone = "0912345678";
    o.SysOrderMain.som_status = status;
    // An afternoon time, so that the row has to turn 15 into 下午 03.
    o.SysOrderMain.mod_time = DateTime(2026, 12, 29, 15, 4, 5);
    return o;
}

// Feeds the record from a list of orders in place of the server, and gives the first catalogue
// gift a shipping note that the rows can look up by gift code.
class GiftRecord : public gifttest::GiftTest {
protected:
    GiftRecord() { earth_sql::pubSysGift[0].SysGiftMain.sgm_ship_desc = "宅配到府，約7個工作天送達。"; }
    // The record as the two replies open it.
    GetOrderMain* open(const std::vector<Sys_Gift_Order>& orders) {
        earth_sql::pubMemberGiftOrder = orders;
        earth_sql::GetNoOrder = false;
        earth_sql::loading_Pro(earth_sql::LoadingMode::Sys_GetOrder);
        earth_sql::LoadingOrderOK = 2;
        // The catalogue's reply comes last here; the record opens on whichever of the two replies
        // completes the pair.
        earth_sql::loadingIsOK(Enum_QelEvent::UpdateSysGift);
        frames(2);
        engine::GameObject* g = engine::GameObject::find("GetOrderMain(Clone)");
        return g ? g->getComponent<GetOrderMain>() : nullptr;
    }
    // Rows come in the order of the children, which is the order of the list given to open(). The
    // pointers end with the record.
    static std::vector<GetOrderSub*> rows(GetOrderMain& record) {
        std::vector<GetOrderSub*> out;
        for (engine::Transform* t : record.GetOrderSubPos->transform()->children())
            out.push_back(t->gameObject()->getComponent<GetOrderSub>());
        return out;
    }
};

TEST_F(GiftRecord, RowsShowEachOrderWithTheTextsAndColourOfItsStatus) {
    GetOrderMain* record = open({order(1, 2), order(2, 4), order(3, 5), order(4, 3), order(5, 6), order(6, 1, "X9")});
    ASSERT_NE(record, nullptr);
    const std::vector<GetOrderSub*> r = rows(*record);
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0]->GiftName->text, "(G001)禮盒G001");
    EXPECT_EQ(r[0]->RealName->text, "王小明");
    EXPECT_EQ(r[0]->RealAddress->text, "台北市信義路1號");
    EXPECT_EQ(r[0]->phone->text, "0912345678");
    EXPECT_EQ(r[0]->ModTime->text, "2026/12/29 下午 03:04:05");
    EXPECT_EQ(r[0]->Ship_desc->text, "宅配到府，約7個工作天送達。");
    EXPECT_EQ(r[5]->Ship_desc->text, "宅配到府") << "no catalogue gift: the template's note";
    // Rows are 190 apart and go downwards, so the second one lies at -190.
    EXPECT_EQ(r[1]->transform()->localPosition().y, -190);
    struct Expect {
        const char* text;
        const char* desc;
        engine::Color color;
    };
    // Taken from the status 3 row, which keeps the colour of the template; the rows with status 6
    // and 1 must show the same one.
    const engine::Color tmplColour = r[3]->Status->color;
    const Expect expected[] = {
        {"兌換中", "正在審驗中....  完成才算有效單", r[0]->color1},
        {"出貨處理中", "NF-2", r[0]->color2},
        {"已出貨", "本出貨紀錄最多保留30天", r[0]->color3},
        {"成功轉換", "", tmplColour},
        {"成功轉換", "", tmplColour},
        {"成功轉換", "", tmplColour},
    };
    for (std::size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        // The last order has status 1 but was not marked as paid on this device, so it reads as a
        // plain conversion and not as a form to fill in.
        EXPECT_EQ(r[i]->StatusText->text, expected[i].text);
        EXPECT_EQ(r[i]->StatusDesc->text, expected[i].desc);
        EXPECT_EQ(r[i]->Status->color, expected[i].color);
        EXPECT_FALSE(r[i]->Finish->activeSelf()) << "no order here was paid on this device";
    }
    // Six rows let the strip travel five row heights, 950 in all.
    EXPECT_EQ(record->MaxY, record->MinY + 190 * 5);
}

TEST_F(GiftRecord, TwoOrdersDoNotScrollAndTheStripSpringsBack) {
    GetOrderMain* record = open({order(1, 2), order(2, 5)});
    // Two rows fit the frame, so both limits coincide and the strip has a single resting place.
    EXPECT_EQ(record->MaxY, record->MinY);
    engine::Transform* strip = record->GetOrderSubPos->transform();
    // Pushes the strip 200 past that place, as a drag would.
    strip->setLocalPosition(strip->localPosition() + engine::Vector3{0, 200, 0});
    frames(40);
    EXPECT_NEAR(strip->localPosition().y, record->MinY, 0.5);
}

TEST_F(GiftRecord, SeeMoreOpensOneNoticeAtATime) {
    // Widths are measured with the game's font.
    std::shared_ptr<engine::Font> font = engine::Font::open(engine::Font::defaultPath);
    // Set before the record opens, since the width of the note is measured for its row. The
    // default font is shared by all texts, so it is taken back at the end of the test.
    engine::Text::setDefaultFont(font);
    std::string note;
    for (int i = 0; i < 4; ++i) note += "宅配到府，約7個工作天送達。";
    // Four copies of the sentence make the note too wide for its frame; a note that fits would not
    // offer the rest.
    earth_sql::pubSysGift[0].SysGiftMain.sgm_ship_desc = note;
    GetOrderMain* record = open({order(1, 2)});
    frames(2);
    Ship_descBut* more =
        record->GetOrderSubPos->transform()->child(0)->find("ShipRow/more")->gameObject()->getComponent<Ship_descBut>();
    EXPECT_TRUE(more->GetText->enabled())
        << "a note wider than its frame offers the rest: " << more->ship << " > " << more->max;
    more->SeeMore();
    more->SeeMore();
    // A frame passes before the count, so that a notice already destroyed is not counted.
    frames(1);
    int notices = 0;
    // Counts by name among the canvas's children, which would reveal a second notice that the
    // record's own handle does not show.
    for (engine::Transform* t : mainCanvas->transform()->children()) notices += t->name() == "ship_DescMore(Clone)";
    EXPECT_EQ(notices, 1);
    frames(30);
    engine::GameObject* notice = record->ShipDescMore.get();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(textAt(notice, "Body"), note);
    notice->transform()->find("ok_button")->gameObject()->getComponent<engine::Button>()->press();
    // The handle is empty right after the press, without waiting for a frame.
    EXPECT_EQ(record->ShipDescMore.get(), nullptr);
    engine::Text::setDefaultFont(nullptr);
}

TEST_F(GiftRecord, APaidOrderLeftConvertedOpensItsDeliveryFormAgain) {
    const Sys_Gift_Order paid = order(7, 1);
    // The mark has to be there before the record opens: status 1 together with this mark is what
    // makes a row offer its form.
    GiftOrderBook::markPaid(paid);
    GetOrderMain* record = open({order(1, 2), paid});
    GetOrderSub* row = rows(*record)[1];
    EXPECT_EQ(row->StatusText->text, "待填寫資料");
    EXPECT_TRUE(row->Finish->activeSelf());
    EXPECT_FALSE(rows(*record)[0]->Finish->activeSelf());
    row->FinishOrder();
    frames(2);
    EXPECT_EQ(engine::GameObject::find("GetOrderMain(Clone)"), nullptr);
    engine::GameObject* form = engine::GameObject::find("UI_GetGift(Clone)");
    ASSERT_NE(form, nullptr);
    // The form works from the globals, so FinishOrder has to restore both the order and the
    // catalogue gift that matches its code.
    EXPECT_EQ(earth_sql::Gift_Order.SysOrderMain.gu_id, paid.SysOrderMain.gu_id);
    EXPECT_EQ(earth_sql::giftInfo.SysGiftMain.sgm_code, "G001");
    EXPECT_EQ(textAt(form, "GiftName"), "禮盒G001");

    // Once the server takes the submission, the order is no longer offered.
    earth_sql::Gift_Order.SysOrderMain.som_status = 2;
    earth_sql::loadingIsOK(Enum_QelEvent::WriteMemberGiftOrder);
    EXPECT_FALSE(GiftOrderBook::isPaid(paid.SysOrderMain.gu_id));
}

// The device remembers the order as lost with status 6 while the server's list still says 1.
// Opening the record notices the difference and sends the remembered status again.
TEST_F(GiftRecord, ALostDrawsUnconfirmedStatusIsWrittenAgainWhileTheServerHoldsItConverted) {
    Sys_Gift_Order lost = order(8, 6);
    GiftOrderBook::markLost(lost);
    // The same id as the lost order, with the status the server still holds.
    GetOrderMain* record = open({order(8, 1), order(1, 2)});
    // Exactly one write: the other order in the list has no lost mark and is left alone.
    ASSERT_EQ(link.orders.size(), 1u);
    EXPECT_EQ(link.orders[0].SysOrderMain.gu_id, lost.SysOrderMain.gu_id);
    EXPECT_EQ(link.orders[0].SysOrderMain.som_status, 6);
    EXPECT_EQ(rows(*record)[0]->StatusText->text, "成功轉換") << "shown as what it is about to be";
    // The acknowledgement itself names no order, so the current order has to be the lost one for
    // its mark to be removed.
    earth_sql::Gift_Order = lost;
    earth_sql::loadingIsOK(Enum_QelEvent::WriteMemberGiftOrder);
    EXPECT_TRUE(GiftOrderBook::lostOrders().empty());

    // Once confirmed it is not sent again.
    engine::destroy(record->gameObject());
    frames(1);
    // Drops the write checked above, so that anything found after the second opening is new.
    link.orders.clear();
    // Now the server's list has status 6 as well and the mark is gone, so nothing is left to send.
    open({order(8, 6)});
    EXPECT_TRUE(link.orders.empty());
}

}  // namespace
