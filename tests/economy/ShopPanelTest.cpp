// The grocery's purchase panel "ui/Groceries_UI" headless: its pages, the totals and the clamp
// over a table of balances and prices, the questions, the level locks and the purchase itself
// with the checks it makes when the player confirms.
#include "creature/PlayerExe.h"
#include "economy/GroceriesShop.h"
#include "economy/count_con_public.h"
#include "economy/plus_less_pub.h"
#include "economy/ui_shop_manager.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "farm/seed_commodity.h"
#include "farm/shop_bag_seed_move.h"
#include "model/Member_Seed.h"
#include "model/Member_Tool.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/ui_message.h"
#include "ui/ui_message_manager.h"

namespace {

using economytest::EconomyTest;
using rulestest::seedRow;
using rulestest::toolRow;

// Drives the purchase panel without a screen, from the count a player sets to the question in the
// message box and the purchase its confirm makes. Catalogue and balances are set before the panel
// opens, since the rows are built from them. change_button puts the question and sets the box's
// touch_pro_mode, and touch_pro then carries out what that mode stands for, so the tests change
// state between these two calls to try the second check. The panel and the box are found by object
// name, so a test that opens several panels removes each before the next.
Sys_Seed seed(const char* id, const char* code, const char* name, int price, int unit) {
    Sys_Seed s = seedRow(id, code, name);
    s.ss_price = price;
    s.price_unit = unit;
    return s;
}

// Holds the message box for the whole test, while shop points at the panel opened last and is null
// until open() or a test sets it.
class ShopPanelTest : public EconomyTest {
protected:
    ShopPanelTest() {
        engine::GameObject* box = engine::instantiate(*engine::Resources::load<engine::Prefab>("ui/ui_message_manager"),
                                                      mainCanvas->transform());
        box->setName("ui_message_manager");  // as the farm layout carries it
        message = box->getComponent<ui_message_manager>();
    }

    // The panel opened on its seed page as the grocery stall opens it, its first row selected.
    ui_shop_manager* open() {
        // The manager sits below the panel's root, which is why tests that remove a panel destroy
        // the manager's parent. SetUp runs before ins_item fills the strip, and the two frames let
        // the first row become the selection.
        engine::GameObject* panel =
            engine::instantiate(*engine::Resources::load<engine::Prefab>("ui/Groceries_UI"), mainCanvas->transform());
        shop = panel->getComponentInChildren<ui_shop_manager>();
        shop->SetUp();
        shop->ins_item();
        frames(2);
        return shop;
    }
    std::vector<engine::GameObject*> rows() const {
        std::vector<engine::GameObject*> out;
        engine::Transform* strip = engine::GameObject::find("itiem_pos")->transform();
        // Rows of a page just left may still hang in the strip while they wait for destruction;
        // counting them would mix the old page with the new one.
        for (int i = 0; i < strip->childCount(); ++i)
            if (!strip->child(i)->gameObject()->isBeingDestroyed()) out.push_back(strip->child(i)->gameObject());
        return out;
    }
    // Relies on the row prefab keeping its name text as the second child.
    std::string nameOf(engine::GameObject* row) const {
        return row->transform()->child(1)->gameObject()->getComponent<engine::Text>()->text;
    }
    // Matches the displayed name, not the code. A name that no row carries leaves the selection as
    // it was, without a failure.
    void select(const std::string& name) {
        for (engine::GameObject* row : rows())
            if (nameOf(row) == name) row->getComponentInChildren<seed_commodity>(true)->get_info();
        frames(1);
    }
    count_con_public* plus() { return engine::GameObject::find("shop_add")->getComponent<count_con_public>(); }
    // A tap of + (released within a second); the message box is closed again after it.
    void tapPlus(int times) {
        // Holding the button does nothing during the first second, so the step of a short tap
        // comes with its release. The frame after the release lets the panel update its texts
        // before the next tap.
        for (int i = 0; i < times; ++i) {
            plus()->fruit_add_down();
            frames(1);
            plus()->fruit_add_up();
            frames(1);
        }
    }
    std::string count() const {
        return engine::GameObject::find("shop_count_up")->getComponent<engine::InputField>()->text;
    }
    void setCount(int c) { shop->setCount(c); }
    std::string text(const char* name) const {
        return engine::GameObject::find(name)->getComponent<engine::Text>()->text;
    }
    bool boxOpen() const { return message->isOpen(); }
    std::string said() const { return text("message_text"); }
    // The box's confirm button: OK and the panel's purchase.
    void confirm() {
        engine::GameObject::find("ui_message")->getComponent<ui_message>()->touch = false;
        message->touch_pro();
        frames(1);
    }
    // Dismisses a question without buying: touch_pro is not called, and the mode goes back to 0 so
    // that no purchase stays pending for the next round.
    void closeBox() {
        engine::GameObject::find("ui_message")->getComponent<ui_message>()->touch = false;
        message->touch_pro_mode = 0;
    }
    // Adds up what each level below the wanted one asks for: level 1 gives 0, and level 15 adds
    // the amounts of levels 1 to 14.
    static std::int32_t experienceForLevel(std::int32_t level) {
        std::int32_t exe = 0;
        for (std::int32_t l = 1; l < level; ++l) exe += PlayerExe::ExeJudge(l);
        return exe;
    }
    // Sums every held row of the seed, so the result doesn't depend on whether a purchase grew an
    // existing row or added one.
    std::int32_t seedsHeld(const char* id) const {
        std::int32_t n = 0;
        for (const Member_Seed& s : *earth_sql::pubMemberSeeds)
            if (s.ss_gu_id == testsupport::guid(id)) n += s.ms_count;
        return n;
    }

    ui_message_manager* message = nullptr;
    ui_shop_manager* shop = nullptr;
};

constexpr const char* kOrange = "00000000-0000-0000-0000-0000000000c1";
constexpr const char* kWater = "00000000-0000-0000-0000-0000000000d1";

TEST_F(ShopPanelTest, TotalsCountsAndQuestionsFollowTheBalanceOfThePricesCurrency) {
    struct Case {
        const char* what;
        int gold, farm, price, unit, taps;
        const char* count;
        const char* total;
        const char* left;
        bool refused;  // "錢幣不夠" on the last tap
        const char* question;
    };
    // In the first case 100 / 25 allows four packs, so the fifth tap is refused and 100 - 4 × 25
    // leaves 0. In the third the price is in farm coins, so the 3 gold don't matter and 350 - 5 ×
    // 60 leaves 50. With a count of 0 the total shows the price of one pack and the balance stays
    // whole.
    const Case cases[] = {
        {"100 gold at 25: four packs, the fifth refused", 100, 0, 25, 1, 5, "4", "100", "你的金幣還有0枚", true,
         "你將用100金幣，購買4包柳丁種子"},
        {"a price above the balance", 10, 500, 25, 1, 1, "0", "25", "你的金幣還有10枚", true, "購買數量 0"},
        {"farm coins for a farm-coin price", 3, 350, 60, 2, 5, "5", "300", "你的豆幣還有50枚", false,
         "你將用300豆幣，購買5包柳丁種子"},
        {"no count shows the unit price", 0, 350, 60, 2, 0, "0", "60", "你的豆幣還有350枚", false, "購買數量 0"},
    };
    for (const Case& c : cases) {
        catalogue({seed(kOrange, "Seed_Oranges", "柳丁", c.price, c.unit)});
        link.member.mbr_gold_coin = c.gold;
        link.member.mbr_farm_coin = c.farm;
        open();
        tapPlus(c.taps);
        frames(1);
        EXPECT_EQ(count(), c.count) << c.what;
        EXPECT_EQ(text("shop_count_down"), c.total) << c.what;
        EXPECT_EQ(text("total_label"), std::string(c.count) == "0" ? "單價" : "總價") << c.what;
        EXPECT_EQ(text("coin_you_have"), c.left) << c.what;
        EXPECT_EQ(boxOpen() && said() == "錢幣不夠", c.refused) << c.what;
        if (c.refused) {
            // While the refusal is open, messge holds back further steps, so one more tap must
            // leave the count alone. Confirming the box clears the flag.
            tapPlus(1);
            EXPECT_EQ(count(), c.count) << c.what << ": steps wait for the message";
            confirm();
            EXPECT_FALSE(plus()->messge) << c.what;
        }
        shop->change_button();
        EXPECT_TRUE(boxOpen()) << c.what;
        EXPECT_EQ(said(), c.question) << c.what;
        // Mode 1 stands for a pending seed purchase and comes with a cancel button. The message
        // about a count of 0 is only a notice, so it has mode 0 and nothing to cancel.
        EXPECT_EQ(message->touch_pro_mode, std::string(c.question) == "購買數量 0" ? 0 : 1) << c.what;
        EXPECT_EQ(message->cancel, std::string(c.question) != "購買數量 0") << c.what;
        closeBox();
        // Destroyed at once rather than at the end of a frame, because the next round looks up the
        // count and the texts by name and must not find this panel's.
        engine.destroyImmediate(shop->transform()->parent()->gameObject());
    }
}

TEST_F(ShopPanelTest, ACountTheCoinsNoLongerCoverComesDownAFrameAtATime) {
    catalogue({seed(kOrange, "Seed_Oranges", "柳丁", 10, 2)});
    link.member.mbr_farm_coin = 100;
    open();
    setCount(10);
    frames(1);
    EXPECT_EQ(count(), "10");
    link.member.mbr_farm_coin = 65;  // spent elsewhere
    frames(1);
    EXPECT_EQ(count(), "10") << "the panel sees the balance one frame later";
    // 65 coins cover six packs at 10. The count loses one a frame, so these four frames take it
    // from 10 through 9, 8 and 7 to 6, where it stays.
    frames(4);
    EXPECT_EQ(count(), "6");
    frames(5);
    EXPECT_EQ(count(), "6");
    EXPECT_EQ(shop->Max_count, 6);
}

TEST_F(ShopPanelTest, ConfirmedSeedsAreChargedFromTheRowsPriceAndFlyIntoTheBag) {
    catalogue({seed(kOrange, "Seed_Oranges", "柳丁", 25, 1)});
    link.member.mbr_gold_coin = 100;
    Member_Seed held;
    held.gu_id = testsupport::guid("00000000-0000-0000-0000-0000000000e1");
    held.ss_gu_id = testsupport::guid(kOrange);
    held.ms_count = 3;
    *earth_sql::pubMemberSeeds = {held};
    open();
    setCount(4);
    frames(1);
    shop->change_button();
    // The shown total is only a text: the purchase charges the count times the row's price.
    engine::GameObject::find("shop_count_down")->getComponent<engine::Text>()->text = "1";
    confirm();
    EXPECT_EQ(link.member.mbr_gold_coin, 0);
    // The 3 seeds held before and 4 × 10 bought make 43. The purchase record likewise counts 40
    // seeds, not 4 packs.
    EXPECT_EQ(seedsHeld(kOrange), 43) << "four packs of ten";
    ASSERT_EQ(link.purchases.size(), 1u);
    EXPECT_EQ(link.purchases[0].mp_cost, 100);
    EXPECT_EQ(link.purchases[0].mp_count, 40);
    EXPECT_EQ(link.purchases[0].mp_code, "Seed_Oranges");
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(shop->get_coun, "43");

    // The row's picture flies through the panel into the bag; the owned count then grows.
    engine::GameObject* flying = nullptr;
    for (engine::GameObject* row : rows())
        if (auto* f = row->getComponentInChildren<shop_bag_seed_move>()) flying = f->gameObject();
    ASSERT_TRUE(flying);
    // The reference turns false once the flying picture is destroyed, which ends the loop below;
    // the limit of 300 frames keeps a picture that never lands from hanging the test.
    engine::Ref<engine::GameObject> alive = flying;
    engine::Text* owned = shop->get_seed_count.get();
    ASSERT_TRUE(owned);
    // get_coun already holds 43 here, while the text on the row waits for the picture to land.
    EXPECT_EQ(owned->text, "3");
    for (int i = 0; i < 300 && alive; ++i) frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(owned->text, "43");
}

TEST_F(ShopPanelTest, TheConfirmChecksTheCountAndTheLiveBalanceAgain) {
    catalogue({seed(kOrange, "Seed_Oranges", "柳丁", 25, 1)});
    struct Case {
        const char* what;
        int count;
        int goldAtConfirm;
        int price;
        const char* told;
    };
    // Each case starts from a question that was rightly asked, 4 × 25 against 100 gold, and spoils
    // one value afterwards. In the last, 4 × 2^30 is 2^32, which would wrap to 0 in 32 bits and
    // look affordable, so the total has to be worked out in a wider type.
    const Case cases[] = {
        {"coins spent while the question was open", 4, 99, 25, "錢幣不夠"},
        {"the count gone to 0 while the question was open", 0, 100, 25, "購買數量 0"},
        {"a total past 32 bits", 4, 100, 1 << 30, "錢幣不夠"},
    };
    for (const Case& c : cases) {
        link.member.mbr_gold_coin = 100;
        open();
        setCount(4);
        frames(1);
        shop->change_button();
        EXPECT_EQ(message->touch_pro_mode, 1) << c.what;
        // No frame is stepped between these changes and the confirm, so the panel can't correct
        // the count first and the check made on confirming has to catch them.
        link.member.mbr_gold_coin = c.goldAtConfirm;
        shop->setCount(c.count);
        shop->price = c.price;
        confirm();
        EXPECT_TRUE(boxOpen()) << c.what;
        EXPECT_EQ(said(), c.told) << c.what;
        EXPECT_EQ(link.member.mbr_gold_coin, c.goldAtConfirm) << c.what;
        // The list is shared by all rounds and must stay empty through each of them.
        EXPECT_TRUE(link.purchases.empty()) << c.what;
        EXPECT_EQ(seedsHeld(kOrange), 0) << c.what;
        closeBox();
        engine.destroyImmediate(shop->transform()->parent()->gameObject());
    }
}

TEST_F(ShopPanelTest, SeedsAboveThePlayersLevelAreLocked) {
    // The lock goes by the displayed name, so the codes of the first six rows can be arbitrary.
    catalogue({seed("00000000-0000-0000-0000-0000000000f1", "Seed_A", "酪梨", 10, 2),
               seed("00000000-0000-0000-0000-0000000000f2", "Seed_B", "釋迦", 10, 2),
               seed("00000000-0000-0000-0000-0000000000f3", "Seed_C", "桃子", 10, 2),
               seed("00000000-0000-0000-0000-0000000000f4", "Seed_D", "荔枝", 10, 2),
               seed("00000000-0000-0000-0000-0000000000f5", "Seed_E", "葡萄", 10, 2),
               seed("00000000-0000-0000-0000-0000000000f6", "Seed_F", "草莓", 10, 2),
               seed(kOrange, "Seed_Oranges", "柳丁", 10, 2)});
    link.member.mbr_exe = experienceForLevel(15);
    // Makes sure the summed experience really lands on level 15, as the expected locks below
    // depend on it.
    ASSERT_EQ(PlayerExe::Player_Exe(), 15);
    link.member.mbr_farm_coin = 1000;
    open();
    std::vector<std::string> locked;
    for (engine::GameObject* row : rows())
        if (row->transform()->find("Canvas/LockSeed(Clone)")) locked.push_back(nameOf(row));
    // At level 15 the first two fruits are open and the next four locked. 柳丁 has no unlock level,
    // for which unlockLv gives "Bug", and it stays open.
    EXPECT_EQ(locked, (std::vector<std::string>{"桃子", "荔枝", "葡萄", "草莓"}));

    select("草莓");
    // One pack costs 10 of the 1000 coins, so a refusal can only come from the level.
    setCount(1);
    frames(1);
    shop->change_button();
    EXPECT_EQ(said(), "無法購買\n草莓種子將在等級55解鎖");
    EXPECT_EQ(message->touch_pro_mode, 0);
    EXPECT_FALSE(message->cancel);
    EXPECT_EQ(ui_shop_manager::unlockLv("柳丁"), "Bug");
    EXPECT_EQ(ui_shop_manager::unlockLv("酪梨"), "5");
}

TEST_F(ShopPanelTest, ThePropPageBuysSinglePropsByCode) {
    Sys_Tool water = toolRow(kWater, "prop_3", "能量水");
    water.st_price = 15;
    water.price_unit = 2;
    Sys_Tool hidden = toolRow("00000000-0000-0000-0000-0000000000d2", "prop_4", "生命水");
    // A prop with st_show set to 1 is left out of the page, so one row is expected from a
    // catalogue of two.
    hidden.st_show = 1;
    catalogue({seed(kOrange, "Seed_Oranges", "柳丁", 10, 2)}, {water, hidden});
    link.member.mbr_farm_coin = 100;
    open();
    shop->shop_prop_but();
    frames(2);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(nameOf(rows()[0]), "能量水");
    EXPECT_EQ(shop->seed_or_prop, 1);
    EXPECT_FALSE(engine::GameObject::find("seed_text_shop")) << "the seed texts are hidden";
    EXPECT_EQ(shop->price, 15);
    setCount(3);
    frames(1);
    shop->change_button();
    EXPECT_EQ(said(), "你將用45豆幣，購買3個能量水");
    // Props are bought under mode 2 and seeds under mode 1; the confirm uses the mode to tell
    // which purchase to make.
    EXPECT_EQ(message->touch_pro_mode, 2);
    confirm();
    // Three at 15 cost 45, which leaves 55 of the 100 coins.
    EXPECT_EQ(link.member.mbr_farm_coin, 55);
    ASSERT_EQ(earth_sql::pubMemberTool.size(), 1u);
    EXPECT_EQ(earth_sql::pubMemberTool[0].mt_count, 3) << "props are not sold in packs";
    EXPECT_EQ(shop->get_coun, "3");
    ASSERT_EQ(link.purchases.size(), 1u);
    EXPECT_EQ(link.purchases[0].mp_code, "prop_3");

    shop->shop_seed_but();
    frames(2);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(nameOf(rows()[0]), "柳丁");
    EXPECT_TRUE(engine::GameObject::find("seed_text_shop"));
}

TEST_F(ShopPanelTest, AShortStripSettlesBetweenItsTwoLimits) {
    catalogue({seed(kOrange, "Seed_Oranges", "柳丁", 10, 2),
               seed("00000000-0000-0000-0000-0000000000c2", "Seed_Guava", "芭樂", 10, 2),
               seed("00000000-0000-0000-0000-0000000000c3", "Seed_Tomato", "番茄", 10, 2)});
    open();
    // A frame turns x into 0.8x - 22 and then into 0.64x - 24.6. The strip rests where x no longer
    // changes, at -24.6 / 0.36 or about -68.33, between the two limits, and 120 frames are ample
    // to get there from any start nearby.
    frames(120);
    // Each frame 0.2 of the way to the right limit -110, then 0.2 to the left one -35.
    EXPECT_NEAR(engine::GameObject::find("itiem_pos")->transform()->localPosition().x, -24.6f / 0.36f, 0.01f);
}

TEST_F(ShopPanelTest, HeldPlusStepsEveryFewHundredthsAfterASecond) {
    catalogue({seed(kOrange, "Seed_Oranges", "柳丁", 1, 2)});
    // At a price of 1 the balance allows 1000 packs, so the pace of the steps is the only thing
    // that limits the count.
    link.member.mbr_farm_coin = 1000;
    open();
    plus()->fruit_add_down();
    frames(60);
    EXPECT_EQ(count(), "0") << "nothing during the first second";
    frames(60);
    const int held = std::stoi(count());
    // The second 60 frames give about 30 steps, one every two frames; the range leaves room for
    // rounding in the timer.
    EXPECT_GE(held, 28);
    EXPECT_LE(held, 31);
    plus()->fruit_add_up();
    frames(1);
    EXPECT_EQ(std::stoi(count()), held) << "no step on a late release";
}

TEST_F(ShopPanelTest, TheStallOpensThePanelOnItsPageAndForgetsItWhenItCloses) {
    catalogue({seed(kOrange, "Seed_Oranges", "柳丁", 10, 2)}, {toolRow(kWater, "prop_3", "能量水")});
    engine::GameObject* stall = earth_sql::InsUI("ui/GroceriesShop", true);
    auto* grocery = stall->getComponent<GroceriesShop>();
    grocery->ShowProp();
    frames(2);
    shop = engine::GameObject::find("ui_shop_manager")->getComponent<ui_shop_manager>();
    EXPECT_EQ(shop->seed_or_prop, 1);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(nameOf(rows()[0]), "能量水");
    EXPECT_EQ(message->ui_Shop_Manager, shop) << "the box's confirm reaches this panel";
    shop->GroUI_Close();
    // The closed panel goes away with this frame; only then do the lookups by name come back empty
    // and the stall's reference read as false.
    frames(1);
    EXPECT_FALSE(grocery->GroUI);
    EXPECT_FALSE(engine::GameObject::find("itiem_pos"));
    EXPECT_FALSE(engine::GameObject::find("ui_shop_manager"));
    // The box must drop its pointer along with the panel, or a later confirm would reach a
    // destroyed manager.
    EXPECT_EQ(message->ui_Shop_Manager, nullptr);
    grocery->ShowSeed();
    frames(2);
    EXPECT_TRUE(grocery->GroUI) << "a new panel once the old one is gone";
}

TEST_F(ShopPanelTest, ThePropPickerStopsAtTheStockAndAtTen) {
    engine::GameObject* g = object("count_op");
    auto* text = object("count")->addComponent<engine::Text>();
    text->text = "0";
    auto* picker = g->addComponent<plus_less_pub>();
    picker->count = text;
    frames(1);
    struct Case {
        int stock, taps;
        const char* shown;
    };
    // The limit is the smaller of the stock and ten: five taps on a stock of 3 stop at 3, fourteen
    // on 20 stop at 10, and an empty stock stays at 0.
    for (const Case& c : {Case{3, 5, "3"}, Case{20, 14, "10"}, Case{0, 2, "0"}}) {
        text->text = "0";
        picker->max_count = c.stock;
        for (int i = 0; i < c.taps; ++i) picker->plus();
        EXPECT_EQ(text->text, c.shown) << c.stock;
    }
    // The last case left the count at 0, so these twelve steps down check that it never turns
    // negative.
    for (int i = 0; i < 12; ++i) picker->less();
    EXPECT_EQ(text->text, "0");
    // With 50 in stock, the ten is the only limit the held button can run into.
    picker->max_count = 50;
    picker->AddTouch();
    frames(120);
    picker->AddUp();
    EXPECT_EQ(text->text, "10") << "held, it stops at ten as well";
}

}  // namespace
