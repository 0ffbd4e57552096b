// The grocery's purchase panel over the real "tpe_1", opened the two ways a player opens it:
// from the seed bar's shop button and through the shop chooser. Everything is tapped with a
// finger, so only what stands on the screen can be hit: the panel must slide in over the
// stall and take taps, and closing it must bring the stall back.
#include <string>
#include <vector>

#include "economy/GroceriesShop.h"
#include "economy/ui_prop_manageer.h"
#include "economy/ui_shop_manager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "tests/farm/FarmSceneFixture.h"
#include "tests/support/Finger.h"
#include "ui/ui_message_manager.h"
#include "ui/save_last_ui.h"

namespace {

class ShopOnScreenTest : public farmtest::FarmSceneTest {
protected:
    // A 16:9 screen, as the first scene measured it: the windows' closed places lie off it.
    ShopOnScreenTest() { earth_sql::AutoSize = 1; }

    static bool inside(engine::Vector2 p) {
        return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(engine::Screen::width()) &&
               p.y < static_cast<float>(engine::Screen::height());
    }
    // The object is active and its point lies on the screen.
    static bool shown(const std::string& path) {
        engine::GameObject* g = engine::GameObject::find(path);
        engine::Vector2 at;
        return g && engine::ScriptedInput::screenPoint(*g, at) && inside(at);
    }
    // A finger down on the object's point for one frame, lifted, then `settle` frames.
    void tap(const std::string& path, int settle = 60) {
        engine::GameObject* g = engine::GameObject::find(path);
        ASSERT_TRUE(g) << path;
        engine::Vector2 at;
        ASSERT_TRUE(engine::ScriptedInput::screenPoint(*g, at)) << path;
        ASSERT_TRUE(inside(at)) << path << " is off the screen at " << at.x << ", " << at.y;
        finger(at);
        engine::Input::setPointers({});
        eng.step(settle);
    }
    ui_shop_manager* panel() {
        engine::GameObject* g = engine::GameObject::find("ui_shop_manager");
        return g ? g->getComponent<ui_shop_manager>() : nullptr;
    }

    // After the taps that open the grocery: its seed page is opened, used and closed again.
    void openUseAndClose(const std::vector<std::string>& openGrocery, int stallDepth) {
        HubContext::member().mbr_farm_coin = 500;
        for (const std::string& path : openGrocery) tap(path);
        ASSERT_TRUE(shown("GroceriesShop(Clone)/seed_button"));
        ASSERT_EQ(save_last_ui::lv, stallDepth);

        tap("GroceriesShop(Clone)/seed_button", 90);
        ASSERT_TRUE(panel());
        for (const char* part : {"buy", "close", "buy_area/shop_add/add", "big_buy"})
            EXPECT_TRUE(shown(std::string("Groceries_UI(Clone)/") + part)) << part;
        EXPECT_FALSE(shown("GroceriesShop(Clone)/seed_button")) << "the stall slid away under the panel";
        EXPECT_EQ(save_last_ui::lv, stallDepth + 1);
        tap("Groceries_UI(Clone)/buy_area/shop_add/add", 5);
        EXPECT_EQ(panel()->count(), 1) << "the plus button takes a tap";

        tap("Groceries_UI(Clone)/close", 60);
        EXPECT_FALSE(panel());
        EXPECT_TRUE(shown("GroceriesShop(Clone)/seed_button")) << "the stall is back";
        EXPECT_EQ(save_last_ui::lv, stallDepth);
        auto* stall = engine::GameObject::find("GroceriesShop(Clone)")->getComponent<GroceriesShop>();
        EXPECT_FALSE(stall->GroUI) << "the stall forgot its panel";
        tap("GroceriesShop(Clone)/seed_button", 90);
        EXPECT_TRUE(shown("Groceries_UI(Clone)/buy")) << "and opens a new one";
    }
};

TEST_F(ShopOnScreenTest, ThePanelOpenedFromTheSeedBarStandsOnTheScreenAndTakesTaps) {
    // A tap on the empty plot 2 opens the seed bar with its shop button at the end.
    load();
    finger(onScreen({0, 3.2f, 0}));
    engine::Input::setPointers({});
    eng.step(30);
    ASSERT_TRUE(engine::GameObject::find("seed_club/seed_shop(Clone)"));
    openUseAndClose({"seed_club/seed_shop(Clone)"}, 1);
}

TEST_F(ShopOnScreenTest, ThePanelOpenedThroughTheChooserStandsOnTheScreenAndTakesTaps) {
    load();
    openUseAndClose({"shop_button", "ShopChoose(Clone)/grocery"}, 2);
}

TEST_F(ShopOnScreenTest, TheRefusalOfAPurchaseStaysOverItsPanelUntilItIsConfirmed) {
    load();
    HubContext::member().mbr_farm_coin = 0;
    tap("shop_button");
    tap("ShopChoose(Clone)/grocery");
    tap("GroceriesShop(Clone)/seed_button", 90);
    tap("Groceries_UI(Clone)/buy_area/shop_add/add", 30);
    auto* box = engine::GameObject::find("ui_message_manager")->getComponent<ui_message_manager>();
    ASSERT_TRUE(box->isOpen());
    ASSERT_EQ(engine::GameObject::find("message_text")->getComponent<engine::Text>()->text, "錢幣不夠");
    // The box takes the taps beside it: the panel under it cannot be closed away from it.
    engine::GameObject* close = engine::GameObject::find("Groceries_UI(Clone)/close");
    EXPECT_EQ(testsupport::Finger::covering(*close), "layout/ui_message_manager/ui_message/block");
    finger(testsupport::Finger::pointOf(*close));
    engine::Input::setPointers({});
    eng.step(60);
    EXPECT_TRUE(panel());
    EXPECT_TRUE(box->isOpen());
    tap("ui_message_manager/ui_message/confinm", 60);
    EXPECT_FALSE(box->isOpen());
    tap("Groceries_UI(Clone)/close", 60);
    EXPECT_FALSE(panel());
    EXPECT_FALSE(box->isOpen());
}

TEST_F(ShopOnScreenTest, TheMarketOpensOverItsStallAndClosingItGoesBackToTheChooser) {
    load();
    tap("shop_button");
    // Pressed rather than tapped: in this world a tap in the middle of the screen also reaches
    // the ripe plot under the mask, whose pager then covers the chooser.
    engine::GameObject::find("ShopChoose(Clone)/market")->getComponent<engine::Button>()->press();
    eng.step(60);
    ASSERT_TRUE(shown("NuSun_Shop(Clone)/trade_button"));
    // No server answers the catalogue refresh: the market opens on the local one after 5 s.
    tap("NuSun_Shop(Clone)/trade_button", 6 * 60);
    EXPECT_TRUE(shown("NusumExchange(Clone)/close"));
    EXPECT_TRUE(shown("NusumExchange(Clone)/Allobj/Mask/SeedClub/Seed_Oranges_transaction"));
    EXPECT_FALSE(shown("NuSun_Shop(Clone)/trade_button")) << "the stall slid away under the market";
    EXPECT_EQ(save_last_ui::lv, 3);

    tap("NusumExchange(Clone)/close", 120);
    EXPECT_FALSE(engine::GameObject::find("NusumExchange(Clone)"));
    EXPECT_FALSE(engine::GameObject::find("NuSun_Shop(Clone)")) << "the market closes with its stall";
    EXPECT_TRUE(shown("ShopChoose(Clone)/market")) << "the chooser is back";
    EXPECT_EQ(save_last_ui::lv, 1);
}

TEST_F(ShopOnScreenTest, LeavingAPanelEnteredFromTheBagOpensTheBagAgainOnTheTabItShowedLast) {
    load();
    auto* bag = engine::GameObject::find("ui_prop_manageer")->getComponent<ui_prop_manageer>();
    bag->open_prop_Mode(2);
    eng.step(30);
    bag->open_prop_Mode(2);
    eng.step(30);
    ASSERT_FALSE(bag->isOpen());
    earth_sql::InsUI("ui/GroceriesShop", true)->getComponent<GroceriesShop>()->ShowSeed();
    eng.step(60);

    panel()->leave_shop();
    eng.step(30);
    EXPECT_FALSE(bag->isOpen()) << "not entered from the bag";
    panel()->call_from_prop = true;
    panel()->leave_shop();
    eng.step(30);
    EXPECT_FALSE(panel()->call_from_prop);
    EXPECT_TRUE(bag->isOpen());
    EXPECT_EQ(bag->which_status, 2) << "the creature tab it showed last";
    panel()->call_from_prop = true;
    panel()->leave_shop();
    EXPECT_TRUE(bag->isOpen()) << "an open bag stays open";
    EXPECT_EQ(bag->which_status, 2);
}

}  // namespace
