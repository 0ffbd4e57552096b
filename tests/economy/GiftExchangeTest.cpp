// The gift catalogue, the conversion dialog and the draw over their prefabs: cards and rows
// from the catalogue and the live belly store, the chance shown, the order written before the
// draw, what a won and a lost draw take, and the animations that lead on.
#include <gtest/gtest.h>

#include "economy/FCTInsFruit.h"
#include "economy/FalseComeTrueGift.h"
#include "economy/SubGiftInfo.h"
#include "economy/UI_GetGift.h"
#include "economy/ui_ChangeCheck.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "model/Member_DataInfo.h"
#include "economy/GiftRules.h"
#include "state/GiftOrderBook.h"
#include "state/HubContext.h"
#include "tests/economy/GiftFixture.h"

namespace {

using gifttest::fruit;
using gifttest::gift;
using gifttest::line;

// The tests play both sides of the exchange. They press the member's buttons on the catalogue and
// the dialog, and serverAccepts() gives the server's reply that lets the draw or the submission go
// on.
class GiftExchange : public gifttest::GiftTest {
protected:
    // The catalogue as the server's reply opens it, slid in.
    FalseComeTrueGift* open() {
        // The mode is set first because the reply is handled according to what is being loaded.
        // The 30 frames let the catalogue slide in before cards are read or pressed.
        earth_sql::loading_Pro(earth_sql::LoadingMode::Sys_Gift);
        earth_sql::loadingIsOK(Enum_QelEvent::UpdateSysGift);
        frames(30);
        engine::GameObject* g = engine::GameObject::find("FalseComeTrueGift(Clone)");
        return g ? g->getComponent<FalseComeTrueGift>() : nullptr;
    }
    static engine::GameObject* card(FalseComeTrueGift& c, int i) {
        // Cards stand in catalogue order, but gifts held back get no card, so the index counts
        // shown gifts and not entries of pubSysGift.
        return c.GiftPos->transform()->child(i)->gameObject();
    }
    static std::string spriteOf(engine::GameObject* g) {
        auto* image = g->getComponent<engine::Image>();
        // Gives an empty text when there is no image or no sprite, so a missing mark reads as a
        // requirement not met.
        return image && image->sprite ? image->sprite->path : std::string();
    }
    static std::vector<std::string> rows(engine::GameObject* card) {
        std::vector<std::string> out;
        // Joins each requirement row into one text, such as "努柳丁 需30 / 30 ok": name, needed
        // against owned, and "ok" when the row carries the tick picture. One comparison then
        // covers content, order and marks.
        for (engine::Transform* r : card->transform()->find("TextPOS")->children())
            out.push_back(textAt(r->gameObject(), "ChName") + " " + textAt(r->gameObject(), "needcount") +
                          (spriteOf(r->find("OKMA")->gameObject()) == "img/yes" ? " ok" : ""));
        return out;
    }
    // The dialog of card i, after its button.
    ui_ChangeCheck* dialogOf(FalseComeTrueGift& c, int i) {
        // Yields null when a requirement is short or a shipping note comes first, since JudgeOK()
        // then opens no dialog.
        card(c, i)->getComponent<SubGiftInfo>()->JudgeOK();
        frames(1);
        engine::GameObject* g = engine::GameObject::find("ui_ChangeCheck(Clone)");
        return g ? g->getComponent<ui_ChangeCheck>() : nullptr;
    }
    Member_DataInfo& member() { return link.member; }
    // Index 1 is the live banana entry and index 2 the oranges; index 0 holds dead bananas under
    // the same code. Reordering the fixture's store breaks both helpers.
    int banana() { return earth_sql::pubMemberHarvest[1].mh_count; }
    int oranges() { return earth_sql::pubMemberHarvest[2].mh_count; }
};

TEST_F(GiftExchange, CardsShowTheGiftsRequirementsAgainstTheLiveStoreAndGold) {
    // Type 0 keeps this third gift out of the catalogue at first, so 2 of 3 cards are shown.
    earth_sql::pubSysGift.push_back(gift("M001", 1500, 10, {line("Small_Banana", 1200)}, 0));
    earth_sql::pubMemberHarvest[1].mh_count = 3456;
    member().mbr_gold_coin = 2300;
    FalseComeTrueGift* catalogue = open();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->shownCount(), 2) << "a gift of type 0 waits for the member's flag";
    EXPECT_EQ(textAt(card(*catalogue, 0), "GiftName"), "禮盒G001");
    EXPECT_EQ(textAt(card(*catalogue, 0), "GiftContent"), "香蕉6顆，柳丁4顆");
    EXPECT_EQ(rows(card(*catalogue, 0)),
              (std::vector<std::string>{"努香蕉 需100 / 3,456 ok", "努柳丁 需30 / 30 ok", "金幣 需10 / 2,300 ok"}));
    EXPECT_EQ(rows(card(*catalogue, 1)), (std::vector<std::string>{"金幣 需5 / 2,300 ok"}))
        << "a gift with no fruit lines has the gold row only";
    // The only line of this gift names no fruit and needs 0, so the fruit condition counts as met.
    EXPECT_TRUE(card(*catalogue, 1)->getComponent<SubGiftInfo>()->FruitOK);
    EXPECT_EQ(textAt(catalogue->gameObject(), "Title/GiftCount"), "剩餘數量：100");
    EXPECT_EQ(textAt(catalogue->gameObject(), "Title/SellOut"), "限量");

    // Next, next again (the last card stays), back.
    catalogue->GetTouchBut(1);
    EXPECT_EQ(catalogue->NowCount, 1);
    EXPECT_EQ(catalogue->NowGift.SysGiftMain.sgm_code, "E001");
    // Already on the last of two cards, so the index stays at 1 and the target stays at its lower
    // limit.
    catalogue->GetTouchBut(1);
    EXPECT_EQ(catalogue->NowCount, 1);
    EXPECT_EQ(catalogue->Target_X, catalogue->min_x);
    catalogue->GetTouchBut(0);
    // The second step back starts from card 0 and must not go below it.
    catalogue->GetTouchBut(0);
    EXPECT_EQ(catalogue->NowCount, 0);
    EXPECT_EQ(catalogue->Target_X, 0);

    // The next open() finds the catalogue by name, so the old one has to be gone first or it could
    // be returned again.
    engine::destroy(catalogue->gameObject());
    frames(1);
    // This flag lets the type 0 gift appear, which raises the shown cards from 2 to 3.
    member().mbr_gift2_order2 = 1;
    // 100 ordered of a total of 100 leaves 0, which turns the title from limited to sold out once
    // this card is reached.
    earth_sql::pubSysGift[2].GiftOrderCount = 100;
    catalogue = open();
    ASSERT_EQ(catalogue->shownCount(), 3);
    EXPECT_EQ(rows(card(*catalogue, 2)),
              (std::vector<std::string>{"努香蕉 需1,200 / 3,456 ok", "金幣 需1500 / 2,300 ok"}));
    catalogue->GetTouchBut(1);
    catalogue->GetTouchBut(1);
    EXPECT_EQ(textAt(catalogue->gameObject(), "Title/SellOut"), "完售");
    EXPECT_EQ(textAt(catalogue->gameObject(), "Title/GiftCount"), "剩餘數量：0");
}

TEST_F(GiftExchange, AShortRequirementIsRefusedAndTheDialogShowsTheChance) {
    // One orange short of the 30 that the first gift needs.
    earth_sql::pubMemberHarvest[2].mh_count = 29;
    FalseComeTrueGift* catalogue = open();
    ASSERT_NE(catalogue, nullptr);
    card(*catalogue, 0)->getComponent<SubGiftInfo>()->JudgeOK();
    EXPECT_EQ(message(), "無法轉換\n水果需求不足");
    EXPECT_EQ(engine::GameObject::find("ui_ChangeCheck(Clone)"), nullptr);

    // The second gift needs only 5 gold, so the missing orange does not stop it. Vitality 50 and
    // intimacy 50 give 0.5 each, times 40 magic, times the gift's 60 percent, makes 24; the two
    // earlier failures add 10, so 34.
    member().mbr_fail = 2;
    ui_ChangeCheck* dialog = dialogOf(*catalogue, 1);
    ASSERT_NE(dialog, nullptr);
    // (0.5 + 0.5) × 40 × 0.6 + 10
    EXPECT_EQ(dialog->SussfullChance, 34);
    EXPECT_EQ(dialog->title->text, "轉換禮盒E001");
    EXPECT_EQ(dialog->body->text,
              "依你的努嚕魔力、體質、親密度加上失敗經驗加乘來看，轉換成功率有34%"
              "\n轉換失敗將會損失5％的水果\n你確定讓努嚕轉換嗎？");
}

TEST_F(GiftExchange, AGiftWithAShippingNoteShowsItBeforeTheDialog) {
    // Only the note set here makes the difference: the same gift without one opens the dialog
    // directly.
    earth_sql::pubSysGift[1].SysGiftMain.sgm_ship_desc = "宅配到府，約7個工作天送達。";
    FalseComeTrueGift* catalogue = open();
    card(*catalogue, 1)->getComponent<SubGiftInfo>()->JudgeOK();
    frames(1);
    EXPECT_EQ(engine::GameObject::find("ui_ChangeCheck(Clone)"), nullptr);
    engine::GameObject* notice = engine::GameObject::find("ship_Desc(Clone)");
    ASSERT_NE(notice, nullptr);
    frames(30);
    EXPECT_EQ(textAt(notice, "Body"), "宅配到府，約7個工作天送達。");
    // The dialog follows from confirming the notice, so the note can't be passed by unseen.
    notice->transform()->find("ok_button")->gameObject()->getComponent<engine::Button>()->press();
    frames(1);
    EXPECT_NE(engine::GameObject::find("ui_ChangeCheck(Clone)"), nullptr);
}

TEST_F(GiftExchange, AWonDrawSpendsTheFruitAndGoldAndOpensTheDeliveryForm) {
    // By the chance formula this gives (0.5 + 0.5) × 500 × 0.4 = 200, which is capped at 100, so
    // the draw always wins and the test needs no fixed random number.
    earth_sql::pubMemberMascot[0].mm_mp = 500;  // the chance is 100
    FalseComeTrueGift* catalogue = open();
    ui_ChangeCheck* dialog = dialogOf(*catalogue, 0);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->SussfullChance, 100);
    dialog->AddOrder();
    // A second confirmation while the first order is under way must not write another order.
    dialog->AddOrder();
    ASSERT_EQ(link.orders.size(), 1u) << "one order per dialog";
    EXPECT_EQ(link.orders[0].SysOrderMain.som_status, 1);
    EXPECT_EQ(link.orders[0].SysOrderMain.som_gift_code, "G001");
    EXPECT_EQ(link.orders[0].SysOrderMain.mbr_gu_id.toString(), earth_sql::mbr_gu_id);
    EXPECT_EQ(banana(), 100) << "nothing is spent before the server holds the order";
    EXPECT_NE(engine::GameObject::find(earth_sql::kOverlayObject), nullptr);

    // Cleared so that the list checked below holds only what the draw itself sends.
    link.calls.clear();
    // The dialog waits for the answer to its order. Other acknowledgements arrive through the same
    // function and must not start the draw, or fruit would be spent without an order on the
    // server.
    earth_sql::loadingIsOK(Enum_QelEvent::WriteMemberData);
    EXPECT_FALSE(dialog->lastWon());
    EXPECT_EQ(banana(), 100) << "a member-record acknowledgement does not run the draw";
    serverAccepts(1);
    EXPECT_TRUE(dialog->lastWon());
    // The gift takes 100 bananas, 30 oranges and 10 gold: 100 to 0, 30 to 0 and 50 to 40.
    EXPECT_EQ(banana(), 0);
    EXPECT_EQ(oranges(), 0);
    EXPECT_EQ(earth_sql::pubMemberHarvest[0].mh_count, 7) << "dead fruit is not charged";
    EXPECT_EQ(member().mbr_gold_coin, 40);
    EXPECT_EQ(member().mbr_fail, 0);
    EXPECT_EQ(member().mbr_exe, 100);
    EXPECT_EQ(link.names(), (std::vector<std::string>{"Data", "Data", "Data", "Harvest"}));
    // The order is noted as paid before the form is filled in, so closing the game here doesn't
    // lose the gift.
    EXPECT_TRUE(GiftOrderBook::isPaid(earth_sql::Gift_Order.SysOrderMain.gu_id));
    engine::GameObject* animation = engine::GameObject::find("AniFCT(Clone)");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getComponent<FCTInsFruit>()->SmallCode,
              (std::vector<std::string>{"Small_Banana", "Small_Oranges"}));
    frames(2);
    EXPECT_EQ(engine::GameObject::find("FalseComeTrueGift(Clone)"), nullptr);

    // The clip's events fly the fruit, then hand over to the delivery form.
    frames(90);
    EXPECT_GE(animation->transform()->childCount(), 8) << "three small fruit per spent line fly";
    // Long enough for the clip to end, remove itself and open the form.
    frames(240);
    EXPECT_EQ(engine::GameObject::find("AniFCT(Clone)"), nullptr);
    engine::GameObject* form = engine::GameObject::find("UI_GetGift(Clone)");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(textAt(form, "GiftName"), "禮盒G001");
    frames(200);
    EXPECT_EQ(engine::GameObject::find("ui_ChangeCheck(Clone)"), nullptr) << "the dialog goes 3 s after the draw";
}

// The game closed on the delivery form of a won draw: the next opening of the exchange brings
// the form of that paid order back, until the server has taken the submission; a paid order
// of another member of this device is not offered.
TEST_F(GiftExchange, APaidOrderLeftUnsentReopensItsFormWhenTheExchangeOpens) {
    // Differs from the fixture's member id in the last digit only, so the book must compare whole
    // ids.
    Guid other;
    ASSERT_TRUE(Guid::parse("5a5a5a5a-0000-4000-8000-000000000002", other));
    Sys_Gift_Order theirs = economy::gift::newOrder(earth_sql::pubSysGift[1], other);
    // Fixed ids keep the two orders apart and let the later check name exactly which one came
    // back.
    ASSERT_TRUE(Guid::parse("d0d0d0d0-0000-4000-8000-000000000001", theirs.SysOrderMain.gu_id));
    GiftOrderBook::markPaid(theirs);
    FalseComeTrueGift* catalogue = open();
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(engine::GameObject::find("UI_GetGift(Clone)"), nullptr);
    engine::destroy(catalogue->gameObject());
    frames(1);

    Guid me;
    ASSERT_TRUE(Guid::parse(earth_sql::mbr_gu_id, me));
    Sys_Gift_Order mine = economy::gift::newOrder(earth_sql::pubSysGift[0], me);
    ASSERT_TRUE(Guid::parse("d0d0d0d0-0000-4000-8000-000000000002", mine.SysOrderMain.gu_id));
    GiftOrderBook::markPaid(mine);
    // Emptied so that the id found below can only come from the order book, not from an order
    // still in memory.
    earth_sql::Gift_Order = Sys_Gift_Order();
    catalogue = open();
    ASSERT_NE(catalogue, nullptr);
    engine::GameObject* form = engine::GameObject::find("UI_GetGift(Clone)");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(earth_sql::Gift_Order.SysOrderMain.gu_id, mine.SysOrderMain.gu_id);
    // The gift is restored along with the order, since the form takes its name and picture from
    // the gift.
    EXPECT_EQ(earth_sql::giftInfo.SysGiftMain.sgm_code, "G001");
    EXPECT_EQ(textAt(form, "GiftName"), "禮盒G001");
    EXPECT_TRUE(link.orders.empty()) << "nothing is charged or written again";

    // Form and catalogue both go, otherwise the last lookup could find the old form and fail.
    engine::destroy(form);
    engine::destroy(catalogue->gameObject());
    frames(1);
    // No order was written in this test, so the reply keeps the id of the reopened order. Status 2
    // marks it as submitted and takes it off the paid list.
    serverAccepts(2);
    EXPECT_NE(open(), nullptr);
    EXPECT_EQ(engine::GameObject::find("UI_GetGift(Clone)"), nullptr) << "submitted: the form stays closed";
}

TEST_F(GiftExchange, ALostDrawCostsFivePercentOfTheFruitAndWritesTheOrderAsFailed) {
    earth_sql::pubMemberMascot[0].mm_mp = 0;  // the chance is 0, which never wins
    FalseComeTrueGift* catalogue = open();
    ui_ChangeCheck* dialog = dialogOf(*catalogue, 0);
    ASSERT_EQ(dialog->SussfullChance, 0);
    dialog->AddOrder();
    link.calls.clear();
    serverAccepts(1);
    EXPECT_FALSE(dialog->lastWon());
    // Five percent of 100 bananas is 5. Five percent of 30 oranges is 1.5, charged as 2, so 28
    // remain. Gold stays at 50, since only a won draw takes it.
    EXPECT_EQ(banana(), 95);
    EXPECT_EQ(oranges(), 28);
    EXPECT_EQ(member().mbr_gold_coin, 50);
    EXPECT_EQ(member().mbr_fail, 1);
    EXPECT_EQ(member().mbr_exe, 100);
    // Unlike a won draw, this one writes the order again, to report the failure.
    EXPECT_EQ(link.names(), (std::vector<std::string>{"Data", "GiftOrder", "Data", "Harvest"}));
    ASSERT_EQ(link.orders.size(), 2u);
    EXPECT_EQ(link.orders[1].SysOrderMain.som_status, 6);
    // The failed status goes out under the same id, so it changes the existing order and adds no
    // new one.
    EXPECT_EQ(link.orders[1].SysOrderMain.gu_id, earth_sql::Gift_Order.SysOrderMain.gu_id);
    ASSERT_EQ(GiftOrderBook::lostOrders().size(), 1u) << "kept until the server takes the failed status";
    EXPECT_TRUE(earth_sql::FailChangeFruit);
    EXPECT_FALSE(GiftOrderBook::isPaid(earth_sql::Gift_Order.SysOrderMain.gu_id));

    // The clip ends while the failed status is still unconfirmed: the overlay waits for it.
    frames(240);
    EXPECT_EQ(engine::GameObject::find("AniFCT(Fail)(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::find("UI_GetGift(Clone)"), nullptr);
    ASSERT_NE(engine::GameObject::find(earth_sql::kOverlayObject), nullptr);
    EXPECT_EQ(earth_sql::Using_Mode, earth_sql::LoadingMode::Sys_OrderFail);
    // The server's answer with status 6 releases the wait: the overlay closes and the order leaves
    // the lost list.
    serverAccepts(6);
    frames(1);
    EXPECT_EQ(engine::GameObject::find(earth_sql::kOverlayObject), nullptr);
    EXPECT_TRUE(GiftOrderBook::lostOrders().empty());
}

TEST_F(GiftExchange, FruitOrGoldGoneBeforeTheConfirmOrTheDrawStopsTheConversion) {
    // With a chance of 100 the draw can't fail by luck, so only the shortage can stop it.
    earth_sql::pubMemberMascot[0].mm_mp = 500;
    FalseComeTrueGift* catalogue = open();
    ui_ChangeCheck* dialog = dialogOf(*catalogue, 0);
    // 99 against the needed 100: the dialog checks the live store again and doesn't rely on the
    // card's earlier result.
    earth_sql::pubMemberHarvest[1].mh_count = 99;  // eaten since the card was built
    dialog->AddOrder();
    EXPECT_EQ(message(), "無法轉換\n水果需求不足");
    EXPECT_TRUE(link.orders.empty());

    earth_sql::pubMemberHarvest[1].mh_count = 100;
    // The refused attempt did not use up the dialog's one order, so the same dialog can still
    // place it.
    dialog->AddOrder();
    ASSERT_EQ(link.orders.size(), 1u);
    // 9 against the price of 10. The gold is checked a second time when the reply arrives, just
    // before the draw.
    member().mbr_gold_coin = 9;  // spent while the order was on its way
    link.calls.clear();
    serverAccepts(1);
    EXPECT_EQ(message(), "無法轉換\n金幣需求不足");
    // A stopped draw leaves no trace: nothing is sent, fruit and gold keep their values, no
    // animation starts and the order is not marked as paid.
    EXPECT_TRUE(link.calls.empty());
    EXPECT_EQ(banana(), 100);
    EXPECT_EQ(member().mbr_gold_coin, 9);
    EXPECT_EQ(engine::GameObject::find("AniFCT(Clone)"), nullptr);
    EXPECT_FALSE(GiftOrderBook::isPaid(earth_sql::Gift_Order.SysOrderMain.gu_id));
}

}  // namespace
