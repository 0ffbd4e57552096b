// The skin carousel "ui/UI_Modeling" opened from the skin stall: loading both catalogues, the
// selection by arrows and swipes with the row's spring, the texts of a row by its price unit,
// buying farm skins (a stock) and creature skins (owned once) with the uploads, the wear-now
// question, the confirmation box held once, the pop of the bought picture, and an empty
// catalogue.
#include <string>
#include <vector>

#include "economy/MoldingShop.h"
#include "economy/UI_Modeling.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Mascot_Skin.h"
#include "model/LocalTables.h"
#include "state/earth_sql.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/Message_Pub.h"
#include "ui/animation_evnt.h"
#include "ui/text_type_write_pro.h"
#include "ui/ui_messageYesNoVer002.h"

namespace {

using economytest::EconomyTest;

// Plays a customer at the skin stall: it opens the carousel, steps or swipes along the row, buys,
// and checks texts, coins, owned records and counted uploads. The farm catalogue is read from the
// local database, the creature catalogue from a static list on the stall, and the constructor
// fills both for each test. open() must run first, since the other helpers work on the stall and
// shop pointers it stores. Selection changes within a call, while the row's glide, the arrows and
// the removal of objects need frames.
Sys_Farm_Skin farmRow(int n, std::int32_t price, std::int32_t unit) {
    Sys_Farm_Skin s;
    s.gu_id = rulestest::guid(("00000000-0000-0000-0000-00000000f00" + std::to_string(n)).c_str());
    s.sfs_code = "Skin_" + std::to_string(n);
    s.sfs_name = "田" + std::to_string(n);
    s.sfs_desc = "說明" + std::to_string(n);
    s.sfs_price = price;
    s.price_unit = unit;
    return s;
}

// Creature rows get no gu_id; an owned creature skin is recognised in these tests by its code.
// Price units work as for farm rows: 2 is farm coins, 1 is gold.
Sys_Mascot_Skin creatureRow(int n, std::int32_t price, std::int32_t unit) {
    Sys_Mascot_Skin s;
    s.sms_code = "m_skin_" + std::to_string(n);
    s.sms_name = "努嚕" + std::to_string(n);
    s.sms_desc = "造型" + std::to_string(n);
    s.sms_price = price;
    s.price_unit = unit;
    return s;
}

class SkinShopTest : public EconomyTest {
protected:
    SkinShopTest() {
        earth_sql::mbr_gu_id = rulestest::kMember;
        // Between them the three rows cover the price units: 500 farm coins, 20 gold, and unit 0,
        // which is shown as free but is refused on purchase.
        farmSkins = {farmRow(1, 500, 2), farmRow(2, 20, 1), farmRow(3, 0, 0)};
        std::string error;
        EXPECT_TRUE(LocalTables(earth_sql::database()).setSQLite_SysFarmSkinList(farmSkins, true, error)) << error;
        // This list is static and outlives a test, so refilling it here undoes the clearing done
        // by the empty-catalogue test.
        MoldingShop::Mascot_Skins = {creatureRow(1, 300, 2), creatureRow(2, 15, 1)};
    }

    // Opens the skin stall and its carousel in a mode and lets the carousel start.
    UI_Modeling* open(bool creatureSkins) {
        // The first frame lets the stall start, the second the carousel. The stall is found by
        // name, so an earlier one has to be destroyed before open() is called again.
        object("hub")->addComponent<animation_evnt>()->Go_Molding_Shop();
        frames(1);
        stall = engine::GameObject::find("MoldingShop(Clone)")->getComponent<MoldingShop>();
        creatureSkins ? stall->ShopNuruMolding() : stall->ShopMolding();
        frames(1);
        shop = stall->getComponentInChildren<UI_Modeling>();
        return shop;
    }
    std::vector<engine::GameObject*> items() const {
        // Reads the row's children afresh on each call. The flying picture named "pop" is a child
        // of the same row, so after a purchase the list can be longer than the catalogue.
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : shop->SkinClub->transform()->children()) out.push_back(t->gameObject());
        return out;
    }
    std::string said() const { return stall->BossSay->string_; }
    std::string texts() const { return shop->Title->text + "|" + shop->Price->text + "|" + shop->HaveCount->text; }
    float rowX() const { return shop->MoveTarGet->transform()->localPosition().x; }
    // Presses the row, moves it by dx and lets go.
    void swipe(float dx) {
        // No frame runs between press and release, so the spring cannot alter dx, and the row
        // still stands where it was dropped when the call returns.
        shop->GetTouchDown();
        engine::Transform* t = shop->MoveTarGet->transform();
        t->setLocalPosition(t->localPosition() + engine::Vector3{dx, 0, 0});
        shop->GetTouchUp();
    }
    std::vector<ui_messageYesNoVer002*> boxes() const {
        std::vector<ui_messageYesNoVer002*> out;
        for (engine::Transform* t : mainCanvas->transform()->children())
            if (auto* b = t->gameObject()->getComponent<ui_messageYesNoVer002>()) out.push_back(b);
        return out;
    }
    ui_messageYesNoVer002* box(const std::string& body) const {
        for (ui_messageYesNoVer002* b : boxes())
            if (b->Body->text == body) return b;
        // Null when no open box has this text; tests use that to show that a question was not
        // asked or has gone.
        return nullptr;
    }
    static void yes(ui_messageYesNoVer002* b) {
        engine::PointerEventData data;
        b->m_EventTrigger->onPointer(engine::EventTriggerType::PointerUp, data);
    }
    // Buy button, then the confirmation's Yes.
    void buy() {
        // A failed ASSERT_TRUE leaves just this helper, not the calling test. The closing frame
        // lets the answered box disappear, so a later box() does not find it again.
        shop->BuyItBefore();
        ui_messageYesNoVer002* b = box("確定要購買嗎？");
        ASSERT_TRUE(b);
        yes(b);
        frames(1);
    }

    std::vector<Sys_Farm_Skin> farmSkins;
    MoldingShop* stall = nullptr;
    UI_Modeling* shop = nullptr;
};

TEST_F(SkinShopTest, EachModeLoadsItsCatalogueAndShowsTheSelectedRowByItsPriceUnit) {
    ASSERT_TRUE(open(false));
    ASSERT_EQ(items().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(items()[i]->transform()->localPosition(), (engine::Vector3{shop->Dis * static_cast<float>(i), 0, 0}));
    // The leftmost rest position is -(rows - 1) * Dis: three rows give -2 * Dis, which brings the
    // last item to where the first one began.
    EXPECT_EQ(shop->min_x, -2 * shop->Dis);
    EXPECT_EQ(shop->NowFarmSkin.sfs_code, "Skin_1");
    // One step at a time through the row: the texts of each price unit and the shopkeeper's line.
    const std::vector<std::string> shown = {"田1|500 豆幣|尚未擁有", "田2|20 金幣|尚未擁有", "田3|免費 >_O|尚未擁有"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Argument 1 steps to the next row, 0 to the previous one. Texts and target change inside
        // the call, so no frame is needed before they are read.
        if (i > 0) shop->GetTouchBut(1);
        EXPECT_EQ(texts(), shown[i]);
        EXPECT_EQ(said(), farmSkins[i].sfs_desc);
        EXPECT_EQ(shop->Target_X, -shop->Dis * static_cast<float>(i));
    }
    shop->GetTouchBut(1);
    EXPECT_EQ(shop->SkinCode, 2) << "no step past the last";
    EXPECT_EQ(shop->Target_X, shop->min_x);
    // The arrows are updated by a frame, not by the step itself. On the last row the back arrow
    // arrow1 stays and the forward arrow arrow2 goes.
    frames(1);
    EXPECT_TRUE(shop->arrow1->activeSelf());
    EXPECT_FALSE(shop->arrow2->activeSelf());

    engine::destroy(stall->gameObject());
    // The destroyed stall is gone after this frame; otherwise open() could find the old one by its
    // name.
    frames(1);
    ASSERT_TRUE(open(true));
    ASSERT_EQ(items().size(), 2u);
    // Creature pictures sit 45.26 units higher than farm pictures but keep the same spacing.
    EXPECT_EQ(items()[1]->transform()->localPosition(), (engine::Vector3{shop->Dis, 45.26f, 0}));
    EXPECT_EQ(texts(), "努嚕1|300 豆幣|尚未擁有");
    frames(1);
    EXPECT_FALSE(shop->arrow1->activeSelf());
    EXPECT_TRUE(shop->arrow2->activeSelf());
}

TEST_F(SkinShopTest, FurtherPressesWhileTheCarouselIsOpenMakeNoSecondOne) {
    ASSERT_TRUE(open(false));
    // Both buttons are pressed, so neither the same mode nor the other one may add a second
    // carousel or switch the open one.
    stall->ShopMolding();
    stall->ShopNuruMolding();
    frames(1);
    int carousels = 0;
    for (engine::Transform* child : stall->transform()->children())
        carousels += child->gameObject()->getComponent<UI_Modeling>() != nullptr;
    EXPECT_EQ(carousels, 1);
    EXPECT_EQ(shop->GetMode, UI_Modeling::LoadMode::Farm_Skin) << "the open one keeps its mode";
    engine::destroy(shop->gameObject());
    frames(1);
    stall->ShopNuruMolding();
    frames(1);
    auto* next = stall->getComponentInChildren<UI_Modeling>();
    ASSERT_NE(next, nullptr) << "a new one once the first is gone";
    EXPECT_EQ(next->GetMode, UI_Modeling::LoadMode::Mascot_Skin);
}

TEST_F(SkinShopTest, SwipesBeyondTheChangeLengthStepAndTheRowSpringsBackAtItsEnds) {
    ASSERT_TRUE(open(false));
    // The limit is strict: a move of exactly 100 keeps the selection, and the 101 used further
    // down changes it.
    swipe(-100);
    EXPECT_EQ(shop->SkinCode, 0) << "100 units or less change nothing";
    // At 30 % a frame, 0.7^30 of the gap is left: about 0.002 of the 100 units, well inside the
    // tolerance of 0.01.
    frames(30);
    EXPECT_NEAR(rowX(), 0, 0.01);
    swipe(80);
    EXPECT_EQ(shop->SkinCode, 0) << "right on the first item";
    EXPECT_GT(rowX(), 0);
    frames(30);
    EXPECT_NEAR(rowX(), 0, 0.01) << "springs back";
    swipe(-101);
    EXPECT_EQ(shop->SkinCode, 1);
    EXPECT_EQ(shop->NowFarmSkin.sfs_code, "Skin_2");
    // Read before a frame runs, when the row is still at -101. Were Dis 400, the next frame would
    // take it to -101 + (-400 + 101) * 0.3 = -190.7.
    const float before = rowX();
    frames(1);
    EXPECT_NEAR(rowX(), before + (-shop->Dis - before) * 0.3f, 0.01) << "30 % of the way a frame";
    frames(30);
    EXPECT_NEAR(rowX(), -shop->Dis, 0.01);
    // Both swipes come without a frame between them: the first selects the last row, the second
    // finds no further one and merely drags the row beyond its end.
    swipe(-150);
    swipe(-150);
    EXPECT_EQ(shop->SkinCode, 2) << "left on the last item stays";
    frames(40);
    EXPECT_NEAR(rowX(), shop->min_x, 0.01);
    shop->GetTouchDown();
    // Placed while the row is held. The spring stays off until GetTouchUp(), whatever the distance
    // from the target.
    shop->MoveTarGet->transform()->setLocalPosition({-900, 0, 0});
    frames(5);
    EXPECT_EQ(rowX(), -900) << "held row does not spring";
    shop->GetTouchUp();
    frames(40);
    EXPECT_NEAR(rowX(), shop->min_x, 0.01) << "beyond the last: back to the end";
}

TEST_F(SkinShopTest, FarmSkinsAreAStockBoughtByTheirPriceUnit) {
    // Enough for exactly two skins at 500 farm coins and one at 20 gold, so the balances end on
    // zero and the third purchase must fail.
    link.member.mbr_farm_coin = 1000;
    link.member.mbr_gold_coin = 20;
    ASSERT_TRUE(open(false));
    buy();
    buy();
    EXPECT_EQ(link.member.mbr_farm_coin, 0) << "coins exactly the price still buy";
    // Buying the same skin twice raises mfs_count on one record instead of adding a second record.
    ASSERT_EQ(earth_sql::pubMemberFarmSkin.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberFarmSkin[0].mfs_count, 2);
    EXPECT_EQ(earth_sql::pubMemberFarmSkin[0].sfs_gu_id, farmSkins[0].gu_id);
    EXPECT_EQ(earth_sql::pubMemberFarmSkin[0].mbr_gu_id.toString(), rulestest::kMember);
    EXPECT_FALSE(earth_sql::pubMemberFarmSkin[0].gu_id.isEmpty());
    EXPECT_EQ(shop->HaveCount->text, "已擁有：2");
    EXPECT_EQ(said(), UI_Modeling::kBought);
    EXPECT_EQ(link.count("FarmSkin"), 2);
    EXPECT_EQ(link.count("Data"), 2) << "the member record goes up with each purchase";

    // With no farm coins left the purchase changes neither stock nor uploads, yet the confirmation
    // still closes.
    buy();
    EXPECT_EQ(said(), UI_Modeling::kTooFew);
    EXPECT_EQ(earth_sql::pubMemberFarmSkin[0].mfs_count, 2);
    EXPECT_EQ(link.count("FarmSkin"), 2);
    EXPECT_FALSE(box("確定要購買嗎？")) << "the box goes in every case";

    shop->GetTouchBut(1);
    EXPECT_EQ(texts(), "田2|20 金幣|尚未擁有");
    buy();
    EXPECT_EQ(link.member.mbr_gold_coin, 0);
    EXPECT_EQ(shop->HaveCount->text, "已擁有：1");
    shop->GetTouchBut(1);
    // The third row has price unit 0. Having no coins is not the reason given here: the answer is
    // "not for sale", and no record is added.
    buy();
    EXPECT_EQ(said(), UI_Modeling::kNotForSale);
    EXPECT_EQ(earth_sql::pubMemberFarmSkin.size(), 2u);
    shop->GetTouchBut(0);
    EXPECT_EQ(shop->HaveCount->text, "已擁有：1") << "refreshed from the records";

    // Both purses are filled, and 500 would pay for the first farm skin, so charging the wrong
    // unit or the wrong row would show up in the balances.
    link.member.mbr_farm_coin = 500;
    link.member.mbr_gold_coin = 20;
    // Called directly, without the confirmation box; the selected row is Skin_2, left from the
    // step back above.
    shop->BuyIt();
    EXPECT_EQ(earth_sql::pubMemberFarmSkin[1].mfs_count, 2) << "the bare purchase of the selected farm skin";
    EXPECT_EQ(link.member.mbr_gold_coin, 0) << "charged in its own unit";
    EXPECT_EQ(link.member.mbr_farm_coin, 500);
    EXPECT_EQ(said(), UI_Modeling::kBought);
}

TEST_F(SkinShopTest, ACreatureSkinIsOwnedOnceAndCanBeWornRightAway) {
    link.member.mbr_farm_coin = 700;
    creature().mm_skin = "";
    ASSERT_TRUE(open(true));
    buy();
    // 700 - 300 = 400, which would still pay for the same skin again, so the refusal further down
    // comes from owning it and not from a lack of coins.
    EXPECT_EQ(link.member.mbr_farm_coin, 400);
    ASSERT_EQ(earth_sql::pubMemberMascotSkin.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberMascotSkin[0].mms_code, "m_skin_1");
    EXPECT_EQ(earth_sql::pubMemberMascotSkin[0].mms_count, 1);
    EXPECT_EQ(link.count("MascotSkin"), 1);
    EXPECT_EQ(link.count("Data"), 1);
    ui_messageYesNoVer002* wear = box("要直接穿上嗎？");
    ASSERT_TRUE(wear);
    EXPECT_TRUE(wear->m_EventTrigger_No->triggers.empty()) << "nothing on No";
    // Wearing writes the code into the creature's record and sends one upload of that record,
    // separate from the purchase uploads.
    yes(wear);
    EXPECT_EQ(creature().mm_skin, "m_skin_1");
    EXPECT_EQ(link.count("Mascot"), 1);

    // An owned creature skin is turned away before the question: a notice appears instead of the
    // box, and nothing is charged.
    shop->BuyItBefore();
    EXPECT_FALSE(box("確定要購買嗎？"));
    Message_Pub* notice = engine::GameObject::find("Message_Pub(Clone)")->getComponent<Message_Pub>();
    EXPECT_EQ(notice->Message, "已擁有此造型");
    EXPECT_EQ(link.member.mbr_farm_coin, 400);

    shop->GetTouchBut(1);
    buy();
    EXPECT_EQ(said(), UI_Modeling::kTooFew);
    EXPECT_EQ(boxes().size(), 1u) << "only the first question: none after a failed purchase";
}

TEST_F(SkinShopTest, TheConfirmationIsHeldOnceAndEveryAnswerPopsThePicture) {
    ASSERT_TRUE(open(false));
    shop->BuyItBefore();
    engine::GameObject* first = shop->MessageY_N.get();
    ASSERT_TRUE(first);
    shop->BuyItBefore();
    EXPECT_EQ(boxes().size(), 1u) << "buy while the box is open";
    // Answered without buy(), whose closing frame would already have moved the picture. The pop is
    // made within the answer itself.
    yes(box("確定要購買嗎？"));
    EXPECT_EQ(said(), UI_Modeling::kTooFew) << "no coins";
    engine::GameObject* pop = nullptr;
    for (engine::GameObject* g : items())
        if (g->name() == "pop") pop = g;
    ASSERT_TRUE(pop) << "a failed purchase still pops";
    frames(1);
    EXPECT_GT(pop->transform()->localPosition().y, 0);
    frames(60);
    EXPECT_NEAR(pop->transform()->localPosition().y, shop->Boom, 0.11f);
    // wait is in seconds at 60 frames each, with two frames to spare: a wait of 0.5 would step 32
    // frames. The rigid body is looked up afterwards because the fall starts with it.
    frames(static_cast<int>(shop->wait * 60) + 2);
    auto* body = pop->getComponent<engine::Rigidbody2D>();
    ASSERT_TRUE(body) << "falls after the wait";
    EXPECT_EQ(body->gravityScale, shop->grave);
    // The 1.5 s are 90 frames, so 100 cover them. The picture is then searched for by name, as the
    // pop pointer may no longer point to a living object.
    frames(100);
    bool gone = true;
    for (engine::GameObject* g : items()) gone = gone && g->name() != "pop";
    EXPECT_TRUE(gone) << "removed 1.5 s later";
}

TEST_F(SkinShopTest, AnEmptyCatalogueShowsAnEmptyCarousel) {
    // Must come before open(), as the carousel builds its items from this list when it starts.
    MoldingShop::Mascot_Skins.clear();
    // There is money enough, so the missing purchase is due to the empty list and not to the
    // purse.
    link.member.mbr_farm_coin = 1000;
    ASSERT_TRUE(open(true));
    EXPECT_TRUE(items().empty());
    // The usual -(rows - 1) * Dis would give +Dis for no rows; the limit has to be 0 so that the
    // row rests at its origin.
    EXPECT_EQ(shop->min_x, 0);
    shop->GetTouchBut(1);
    swipe(-300);
    EXPECT_EQ(shop->SkinCode, 0);
    // With no row selected there is nothing to confirm, so MessageY_N stays empty and the coins
    // stay as they were.
    shop->BuyItBefore();
    EXPECT_FALSE(shop->MessageY_N);
    frames(40);
    EXPECT_NEAR(rowX(), 0, 0.01);
    EXPECT_EQ(link.member.mbr_farm_coin, 1000);
}

}  // namespace
