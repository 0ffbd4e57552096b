// The shop chooser and its stalls: which stall each button opens and logs, the shopkeepers'
// lines from the asset folder's text files (read at once, or fetched and typed again), the
// grocery's way back to the creature stage, the skin shop's balances, the stalls' elastic
// strip and the purchase rows' shortened names.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "creature/NuruStage_manager.h"
#include "economy/GroceriesShop.h"
#include "economy/MoldingShop.h"
#include "economy/NuSun_Shop.h"
#include "economy/ShopChoose.h"
#include "economy/ShopUI_bianbianSet.h"
#include "economy/ShopkeeperLine.h"
#include "economy/shop_text_change.h"
#include "economy/ui_coin_manager.h"
#include "economy/ui_shop_manager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "economy/gold_coin_text.h"
#include "engine/ui/Text.h"
#include "farm/seed_commodity.h"
#include "platform/services/Services.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/text_type_write_pro.h"

namespace {

using economytest::EconomyTest;

// Opens the shop chooser and the stalls through a hub object, much as the game's buttons do, and
// checks the panels that appear on the main canvas. Panels are found by their clone names, so a
// test that opens the same stall twice must destroy the first or search around it. Creation and
// button effects show at once, while typed lines, balances, springs and destruction need frames.
// Some tests leave the panels aside and call the line picker, the strip or the name shortener
// directly.
class StallTest : public EconomyTest {
protected:
    StallTest() { hub = object("hub")->addComponent<animation_evnt>(); }
    template <class T> static T* open(const char* name) {
        engine::GameObject* g = engine::GameObject::find(name);
        // Gives null when the object is missing, so callers can assert on the result before using
        // it.
        return g ? g->getComponent<T>() : nullptr;
    }
    // The pieces of a line file as a player may see them.
    static std::set<std::string> pieces(const std::string& file) {
        const auto text = platform::Services::current().assetFiles.read(file);
        // Records a failure without leaving the function, which has to return a set. A missing
        // file then gives a set holding just the empty piece.
        EXPECT_TRUE(text) << file;
        std::set<std::string> out;
        std::string piece;
        // The added ';' closes the last piece: "a;b" gives a and b, and "a;" gives a and an empty
        // piece. Line feeds are dropped as the line picker drops them, so the two can be compared.
        for (char c : text.value_or("") + ";") {
            if (c == ';') {
                out.insert(piece);
                piece.clear();
            } else if (c != '\n') {
                piece += c;
            }
        }
        return out;
    }
    // Reads the label itself, so a line still being typed comes back incomplete.
    static std::string typed(const engine::Ref<text_type_write_pro>& say) { return say->text->text; }

    animation_evnt* hub = nullptr;
};

TEST_F(StallTest, TheChooserOpensEachStallSlidingInAndLogsTheChoice) {
    struct Case {
        void (ShopChoose::*button)();
        const char* stall;
        const char* event;
    };
    const Case cases[] = {{&ShopChoose::BuyBut, "GroceriesShop(Clone)", "點擊雜貨店"},
                          {&ShopChoose::SellBut, "NuSun_Shop(Clone)", "點擊交易所"},
                          {&ShopChoose::MoldingBuy, "MoldingShop(Clone)", "點擊造型商店"}};
    hub->CallShopMenu();
    frames(1);
    auto* chooser = open<ShopChoose>("ShopChoose(Clone)");
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(open<lerp_move_ani_public>("ShopChoose(Clone)")->go_move);
    // The stalls are left open one after another; their differing names keep the lookups apart.
    // Panel and log entry are checked straight after the press, with no frame between, so the
    // newest event belongs to this button.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stall);
        (chooser->*c.button)();
        engine::GameObject* stall = engine::GameObject::find(c.stall);
        ASSERT_TRUE(stall);
        EXPECT_EQ(stall->transform()->parent(), mainCanvas->transform());
        EXPECT_TRUE(stall->getComponent<lerp_move_ani_public>()->go_move);
        const auto& events = platform::Services::current().analytics.events();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().name, c.event);
    }
}

TEST_F(StallTest, TheFarmsHeadsUpDisplayCarriesTheGoldCounterTheExchangeAndTheShopButtons) {
    auto hud = engine::Resources::load<engine::Prefab>("farm/hud");
    ASSERT_TRUE(hud);
    // Set before the display is created, so the counter's first frame already shows it, with a
    // thousands separator.
    link.member.mbr_gold_coin = 1500;
    engine::instantiate(*hud, mainCanvas->transform());
    frames(1);
    engine::GameObject* counter = engine::GameObject::find("gold_coin_bar/gold_coin_text");
    ASSERT_TRUE(counter && counter->getComponent<gold_coin_text>());
    EXPECT_EQ(counter->getComponent<engine::Text>()->text, "1,500");
    // Spelling out the first pair fixes the element type; the second is converted to it.
    for (auto [button, panel] : {std::pair{"shop_button", "ShopChoose(Clone)"}, {"add_farm_coin", "UI_coin(Clone)"}}) {
        engine::GameObject* b = engine::GameObject::find(button);
        ASSERT_TRUE(b) << button;
        // Pressed through the Button component, so the prefab's own wiring from button to panel is
        // tested as well.
        b->getComponent<engine::Button>()->press();
        EXPECT_TRUE(engine::GameObject::find(panel)) << button;
    }
}

TEST_F(StallTest, ALinePieceIsDrawnEvenlyWithoutItsLineFeeds) {
    std::map<std::string, int> seen;
    // With two equally likely pieces, 400 draws give about 200 each with a standard deviation of
    // 10. The tolerance of 40 is four deviations, so an even draw very rarely fails.
    for (int i = 0; i < 400; ++i) ++seen[economy::pickShopkeeperLine("早安，\n歡迎！;今天\n有新貨")];
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen["早安，歡迎！"], 200, 40);
    EXPECT_NEAR(seen["今天有新貨"], 200, 40);
    EXPECT_EQ(economy::pickShopkeeperLine("只有一句\n"), "只有一句") << "no ';': the whole text";
    std::set<std::string> trailing;
    // Two outcomes, "一句" and the empty piece after the ';'. In 50 even draws the chance of missing
    // one of them is 2 * 0.5^50, practically nil.
    for (int i = 0; i < 50; ++i) trailing.insert(economy::pickShopkeeperLine("一句;"));
    EXPECT_EQ(trailing, (std::set<std::string>{"一句", ""})) << "a closing ';' can give an empty line";
}

TEST_F(StallTest, EachShopkeeperTypesALineOfItsOwnFile) {
    // The first round runs on the default platform, the second as Android, where the line files
    // are fetched and the text arrives later. The expected result is the same.
    for (bool android : {false, true}) {
        SCOPED_TRACE(android ? "fetched" : "read at once");
        if (android) platform::Services::current().device.setPlatformKind(platform::PlatformKind::Android);
        hub->Call_shop();
        earth_sql::InsUI("ui/NuSun_Shop", true);
        hub->Go_Molding_Shop();
        // Long enough for a fetched line to arrive and be typed to its end; a half-typed line
        // would not match a whole piece of the file.
        frames(240);
        auto* grocery = open<GroceriesShop>("GroceriesShop(Clone)");
        auto* market = open<NuSun_Shop>("NuSun_Shop(Clone)");
        auto* molding = open<MoldingShop>("MoldingShop(Clone)");
        ASSERT_TRUE(grocery && market && molding);
        // The piece is drawn at random, so the test asks whether the line belongs to the stall's
        // own file, not which line it is.
        EXPECT_TRUE(pieces(GroceriesShop::kLineFile).count(typed(grocery->BossSay))) << typed(grocery->BossSay);
        EXPECT_TRUE(pieces(NuSun_Shop::kLineFile).count(typed(market->BossSay))) << typed(market->BossSay);
        EXPECT_TRUE(pieces(MoldingShop::kLineFile).count(typed(molding->BossSay))) << typed(molding->BossSay);
        // An empty label could pass the membership check if a file had an empty piece, so the
        // grocery's line must also contain something.
        EXPECT_FALSE(typed(grocery->BossSay).empty());
        // The second round looks the stalls up by the same names; without this it could find those
        // of the first round, whose lines are already typed.
        for (engine::GameObject* g : {grocery->gameObject(), market->gameObject(), molding->gameObject()})
            engine::destroy(g);
        frames(1);
    }
}

TEST_F(StallTest, TheSkinShopShowsBothBalancesOnTheNextFrame) {
    link.member.mbr_gold_coin = 12;
    link.member.mbr_farm_coin = 3400;
    hub->Go_Molding_Shop();
    frames(1);
    auto* shop = open<MoldingShop>("MoldingShop(Clone)");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->Your_Coin->text, "你的金幣還有： 12 豆幣： 3400");
    // The balance is changed behind the panel's back: the label follows on the next frame without
    // being told.
    link.member.mbr_farm_coin = 0;
    frames(1);
    EXPECT_EQ(shop->Your_Coin->text, "你的金幣還有： 12 豆幣： 0");
}

TEST_F(StallTest, TheGroceryOpenedFromTheStageShowsTheStagesNeedAgainAFrameAfterClosing) {
    std::vector<int> shown;
    // Stands in for the stage's display and records each need it is asked to show; But holds the
    // value 3 that should come back.
    GroceriesShop::VoidGet = [&](int need) { shown.push_back(need); };
    GroceriesShop::But = 3;
    hub->Call_shop();
    frames(1);
    auto* outside = open<GroceriesShop>("GroceriesShop(Clone)");
    ASSERT_TRUE(outside);
    outside->CloseShopUpdate();
    frames(2);
    EXPECT_TRUE(shown.empty()) << "opened from outside the stage";

    hub->Call_shop_prop();
    // Both groceries are now on the canvas under the same name, so open() could return the first.
    // The loop takes the one that is not outside.
    GroceriesShop* fromStage = nullptr;
    for (engine::Transform* child : mainCanvas->transform()->children())
        if (auto* g = child->gameObject()->getComponent<GroceriesShop>(); g && g != outside) fromStage = g;
    ASSERT_TRUE(fromStage);
    EXPECT_EQ(fromStage->GetCall, GroceriesShop::CallBy::NuruStage);
    // Being opened from the stage is not enough: with no stage registered in NewSript, closing
    // calls nothing back.
    fromStage->CloseShopUpdate();
    frames(2);
    EXPECT_TRUE(shown.empty()) << "no stage open";

    NuruStage_manager::NewSript = object("find_nubu_manager")->addComponent<NuruStage_manager>();
    // The same panel is closed again, this time with a stage registered. The call is put off by a
    // frame and comes once, giving exactly {3}.
    fromStage->CloseShopUpdate();
    EXPECT_TRUE(shown.empty()) << "not in the same frame";
    frames(1);
    EXPECT_EQ(shown, std::vector<int>{3});
}

TEST_F(StallTest, TheStripSpringsBackInsideItsLimitsWhileThePanelIsOpen) {
    engine::GameObject* panel = object("panel");
    auto* slide = panel->addComponent<lerp_move_ani_public>();
    engine::GameObject* g = engine::GameObject::create("strip", panel->transform());
    auto* strip = g->addComponent<ShopUI_bianbianSet>();
    // The strip reads lerp_ to learn whether its panel is open, and the limits set below allow x
    // from -100 to 100 and y from -10 to 10.
    strip->lerp_ = slide;
    strip->Min_x = -100;
    strip->Max_x = 100;
    strip->Min_y = -10;
    strip->Max_y = 10;
    struct Case {
        engine::Vector3 from, after;
    };
    // A frame removes 30 % of the overrun: x 200 goes to 200 - 100 * 0.3 = 170. In the fourth row
    // x is first pulled to 170, then the y pull moves it 30 % back towards 200, giving 179, while
    // y goes from -30 to -30 + 20 * 0.3 = -24.
    const Case cases[] = {
        {{200, 0, 0}, {170, 0, 0}},
        {{-300, 0, 0}, {-240, 0, 0}},
        {{0, 110, 0}, {0, 80, 0}},
        {{200, -30, 0}, {179, -24, 0}},  // the second pull aims at the x the frame began with {{50, 5, 0}, {50, 5, 0}},
    };
    slide->go_move = true;
    for (const Case& c : cases) {
        g->transform()->setLocalPosition(c.from);
        frames(1);
        const engine::Vector3 p = g->transform()->localPosition();
        EXPECT_NEAR(p.x, c.after.x, 1e-3) << c.from.x << "," << c.from.y;
        EXPECT_NEAR(p.y, c.after.y, 1e-3) << c.from.x << "," << c.from.y;
    }
    // x 200 lies beyond the limit and would move to 170 on an open panel, so an unchanged value
    // shows that go_move decides.
    slide->go_move = false;
    g->transform()->setLocalPosition({200, 0, 0});
    frames(1);
    EXPECT_EQ(g->transform()->localPosition().x, 200) << "a closed panel's strip stays";
}

TEST_F(StallTest, ARowShowsOnlyItsWideCharactersAndItsCardKeepsTheFullName) {
    // Latin letters, digits, spaces and ASCII marks are dropped wherever they stand, so "x-1 柳丁!"
    // becomes "柳丁" and a name without wide characters becomes empty.
    const std::pair<const char*, const char*> names[] = {
        {"催熟劑 A", "催熟劑"}, {"能量水", "能量水"}, {"x-1 柳丁!", "柳丁"}, {"abc 12", ""}, {"", ""}};
    for (auto [name, shown] : names) EXPECT_EQ(shop_text_change::wideOnly(name), shown) << name;

    engine::GameObject* row = object("show_item");
    engine::GameObject* nameObject = engine::GameObject::create("name", row->transform());
    auto* nameText = nameObject->addComponent<engine::Text>();
    nameObject->addComponent<shop_text_change>();
    auto* card = engine::GameObject::create("card", row->transform())->addComponent<seed_commodity>();
    // Set before the first frame, which does both steps: the card must receive the full name
    // before the label is cut, or the " B" would be lost to it as well.
    nameText->text = "特效催熟劑 B";
    frames(1);
    EXPECT_EQ(nameText->text, "特效催熟劑");
    EXPECT_EQ(card->fruit_name, "特效催熟劑 B");
}

TEST_F(StallTest, TheGroceryHoldsOnePurchasePanelOnThePageAskedFor) {
    catalogue({rulestest::seedRow("00000000-0000-0000-0000-0000000000c1", "Seed_Oranges", "柳丁")},
              {rulestest::toolRow("00000000-0000-0000-0000-0000000000c2", "prop_3", "能量水")});
    hub->Call_shop();
    frames(1);
    auto* stall = open<GroceriesShop>("GroceriesShop(Clone)");
    ASSERT_TRUE(stall);
    const auto panels = [&] {
        int n = 0;
        // The purchase panel is a sibling of the stall, not its child. A destroyed panel can stay
        // in the list until the frame ends, so those being destroyed are not counted.
        for (engine::Transform* child : stall->transform()->parent()->children())
            n += child->gameObject()->name() == "Groceries_UI(Clone)" && !child->gameObject()->isBeingDestroyed();
        return n;
    };
    stall->ShowSeed();
    stall->ShowSeed();
    // Asking for props while the seed panel is open neither adds a panel nor turns the page, so
    // seed_or_prop stays 0 below.
    stall->ShowProp();
    EXPECT_EQ(panels(), 1);
    auto* shop = stall->GroUI->getComponentInChildren<ui_shop_manager>(true);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->seed_or_prop, 0) << "opened on seeds";
    EXPECT_TRUE(stall->GroUI->getComponent<lerp_move_ani_public>()->go_move);

    // The stall's GroUI refers to the panel destroyed here; once it is gone, the next request
    // builds a new panel and opens it on the page asked for.
    engine::destroy(stall->GroUI.get());
    frames(1);
    stall->ShowProp();
    ASSERT_EQ(panels(), 1) << "a closed panel makes room for the next";
    EXPECT_EQ(stall->GroUI->getComponentInChildren<ui_shop_manager>(true)->seed_or_prop, 1) << "opened on props";
}

TEST_F(StallTest, AnExchangeFromThePurchasePanelsTopUpGivesThePanelItsStripAndNewCoinsBack) {
    catalogue({rulestest::seedRow("00000000-0000-0000-0000-0000000000c1", "Seed_Oranges", "柳丁")});
    auto prefab = engine::Resources::load<engine::Prefab>("ui/ui_message_manager");
    engine::instantiate(*prefab, mainCanvas->transform())->setName("ui_message_manager");
    // Ten gold and no farm coins: the whole purse is exchanged below, so the expected balances are
    // 0 gold and 130 farm coins.
    link.member.mbr_gold_coin = 10;
    link.member.mbr_farm_coin = 0;
    hub->Call_shop();
    frames(1);
    auto* stall = open<GroceriesShop>("GroceriesShop(Clone)");
    stall->ShowSeed();
    // The rows must be built and the first one selected before price_unit can be read.
    frames(3);
    auto* shop = stall->GroUI->getComponentInChildren<ui_shop_manager>(true);
    ASSERT_EQ(shop->price_unit, 2) << "the first row, priced in farm coins, is selected";
    shop->CallAddCoin();
    frames(30);
    EXPECT_FALSE(shop->itiem_pos->activeSelf()) << "the top-up hides the strip";
    engine::GameObject* g = engine::GameObject::find("UI_coin(Clone)/ui_coin_manager");
    ASSERT_TRUE(g);
    auto* exchange = g->getComponent<ui_coin_manager>();
    // The exchange keeps a reference to the purchase panel that opened it; through it the strip
    // and the balances are given back.
    EXPECT_EQ(exchange->Shop_Manager.get(), shop);
    // The amount and the toggle have to be set before check_Toggle(), which carries out the
    // exchange with them.
    exchange->coin_count->text = "10";
    exchange->Toggle_coin->setIsOn(true);
    exchange->check_Toggle();
    EXPECT_TRUE(shop->itiem_pos->activeSelf()) << "shown again after the exchange";
    EXPECT_EQ(shop->gold_coin_, 0);
    // The strip and the gold balance change within the call, while the farm coins are counted up
    // over several frames. st_update turning false marks the end of that count.
    frames(20);
    EXPECT_FALSE(exchange->st_update);
    EXPECT_EQ(shop->farm_coin_, 130) << "rolled up to the new balance";
}

}  // namespace
