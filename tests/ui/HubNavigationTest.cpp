// The animation-event hub's panel openers over the game's own panel resources: each opens its
// window on the open-window stack with the mask, and the window closes off it again; the mask,
// scale and seed-bar methods.
#include <gtest/gtest.h>

#include <functional>

#include "app/Registrations.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodCall.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "state/ports/ui_shop_managerPort.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ports/ui_prop_manageerPort.h"
#include "ui/save_last_ui.h"

namespace uitest {
namespace {

struct ShopPanel : engine::Component, ui_shop_managerPort {
    std::int32_t unit = 1;
    int hidden = 0;
    engine::GameObject* show_item() const override { return nullptr; }
    void buy_seed() override {}
    void buy_prop() override {}
    std::int32_t price_unit_of() const override { return unit; }
    void itiem_pos_dispear() override { ++hidden; }
};

class HubNavigation : public ToolkitFixture {
protected:
    HubNavigation() {
        app::registerAllComponents(eng.registry());
        hub = engine::GameObject::create("hub")->addComponent<animation_evnt>();
    }
    animation_evnt* hub = nullptr;
};

struct Opener {
    std::function<void(animation_evnt&)> open;
    const char* window;
};

TEST_F(HubNavigation, EachOpenerPushesItsPanelWithTheMaskAndItClosesOffTheStack) {
    const Opener openers[] = {
        {&animation_evnt::UIAddFarmCoin, "UI_coin(Clone)"},
        {&animation_evnt::InsUI_SignUp, "UI_SignUp(Clone)"},
        {&animation_evnt::CallShopMenu, "ShopChoose(Clone)"},
        {&animation_evnt::Call_shop, "GroceriesShop(Clone)"},
        {&animation_evnt::Go_Molding_Shop, "MoldingShop(Clone)"},
        {&animation_evnt::eat_ui_open, "UI_elf_eat_main(Clone)"},
    };
    for (const Opener& o : openers) {
        SCOPED_TRACE(o.window);
        o.open(*hub);
        eng.step(2);
        ASSERT_EQ(save_last_ui::lv, 1);
        ASSERT_EQ(save_last_ui::last_ui.size(), 1u);
        engine::GameObject* window = save_last_ui::last_ui[0].get();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->name(), o.window);
        EXPECT_EQ(window->transform()->parent(), mainCanvas->transform());
        EXPECT_TRUE(mask->enabled());

        auto* slide = window->getComponent<lerp_move_ani_public>();
        slide->set_go_move();
        slide->UI_lv_judge();
        eng.step(2);
        EXPECT_EQ(save_last_ui::lv, 0);
        EXPECT_TRUE(save_last_ui::last_ui.empty());
        EXPECT_FALSE(mask->enabled());
        engine::destroy(window);
        eng.step();
    }
}

TEST_F(HubNavigation, TheShopButtonsOfThePropBarOpenTheirShopAndShutTheBar) {
    auto hud = engine::Resources::load<engine::Prefab>("farm/hud");
    ASSERT_TRUE(hud);
    engine::instantiate(*hud, mainCanvas->transform());
    eng.step();
    engine::GameObject* barObject = engine::GameObject::find("ui_prop_manageer");
    ASSERT_TRUE(barObject);
    auto* bar = barObject->getComponent<ui_prop_manageerPort>();
    engine::Transform* strip = engine::GameObject::find("prop_club")->transform();
    struct Case {
        const char* tab;  // the bar's method that shows the tab holding the button, if not the first
        const char* button;
        const char* shop;
    } cases[] = {
        {nullptr, "prop_shop", "GroceriesShop(Clone)"},
        {"Notian_Skin", "Skin_Molding_shop", "MoldingShop(Clone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        bar->open_prop();
        if (c.tab) engine::sendMessage(*barObject, c.tab);
        eng.step();
        ASSERT_TRUE(bar->isOpen());
        engine::Button* button = nullptr;
        for (engine::Transform* item : strip->children())
            if (item->gameObject()->name().rfind(c.button, 0) == 0)
                button = item->gameObject()->getComponent<engine::Button>();
        ASSERT_TRUE(button);
        button->onClick.invoke();
        eng.step();
        EXPECT_TRUE(engine::GameObject::find(std::string("main_canvas/") + c.shop));
        EXPECT_FALSE(bar->isOpen()) << "the bar slides shut";
        eng.step();
        EXPECT_EQ(strip->childCount(), 0) << "and its strip is emptied";
        engine::destroy(engine::GameObject::find(std::string("main_canvas/") + c.shop));
        eng.step();
    }
}

TEST_F(HubNavigation, ASkinShopHolderSetOnTheHubOpensNothing) {
    hub->MoldingSHopObj = engine::GameObject::create("holder");
    hub->Go_Molding_Shop();
    eng.step();
    EXPECT_FALSE(engine::GameObject::find("main_canvas/MoldingShop(Clone)"));
    EXPECT_EQ(save_last_ui::lv, 0);
}

TEST_F(HubNavigation, PanelsOfSubsystemsNotYetShippedReportTheMissingResourceAndPushNothing) {
    const std::pair<std::function<void(animation_evnt&)>, const char*> openers[] = {
        {&animation_evnt::UI_QUESTION, "ui/UI_QUESTION"},
    };
    for (const auto& [method, resource] : openers) {
        SCOPED_TRACE(resource);
        CapturedLog log;
        method(*hub);
        eng.step(2);
        EXPECT_TRUE(log.contains(resource));
        EXPECT_EQ(save_last_ui::lv, 0);
        EXPECT_FALSE(mask->enabled());
    }
}

TEST_F(HubNavigation, SetCanvasPopsTheParentWindowUnlessACreatureStageIsOpen) {
    hub->UIAddFarmCoin();
    eng.step(2);
    ASSERT_EQ(save_last_ui::lv, 1);
    engine::GameObject* window = save_last_ui::last_ui[0].get();
    auto* inner = engine::GameObject::create("inner", window->transform())->addComponent<animation_evnt>();

    engine::GameObject* stage = engine::GameObject::create("find_nubu_manager");
    maskCanvas->getComponent<engine::Canvas>()->sortingOrder = 500;
    inner->setCanvas();
    EXPECT_EQ(canvasOrder(), 129);
    EXPECT_EQ(save_last_ui::lv, 1);

    engine::destroy(stage);
    eng.step();
    maskCanvas->getComponent<engine::Canvas>()->sortingOrder = 500;
    inner->setCanvas();
    EXPECT_EQ(canvasOrder(), 129);
    EXPECT_EQ(save_last_ui::lv, 0);
}

TEST_F(HubNavigation, MaskScaleAndLife) {
    hub->open_black_massk();
    EXPECT_TRUE(mask->enabled());
    hub->close_black_massk();
    EXPECT_FALSE(mask->enabled());

    hub->set_scale_to_12();
    EXPECT_EQ(hub->transform()->localScale(), (engine::Vector3{0.5f, 0.5f, 1}));
    hub->set_scale_to_1();
    EXPECT_EQ(hub->transform()->localScale(), (engine::Vector3{0.7f, 0.7f, 1}));

    engine::GameObject::create("effect_seed");
    hub->destroy_effect();
    hub->destroy_effect();  // none left: nothing happens
    eng.step();
    EXPECT_EQ(engine::GameObject::find("effect_seed"), nullptr);

    hub->godie();
    eng.step();
    EXPECT_EQ(engine::GameObject::find("hub"), nullptr);
}

TEST_F(HubNavigation, ImageToggleAndTutorialCaption) {
    engine::GameObject* parent = engine::GameObject::createRect("parent");
    auto* picture = parent->addComponent<engine::Image>();
    auto* child = engine::GameObject::create("child", parent->transform())->addComponent<animation_evnt>();
    child->image_OP();
    EXPECT_FALSE(picture->enabled());
    child->image_OP();
    EXPECT_TRUE(picture->enabled());

    auto* captionImage = engine::GameObject::createRect("text_img")->addComponent<engine::Image>();
    auto* caption = engine::GameObject::createRect("teach_you_text_7")->addComponent<engine::Text>();
    hub->text_img_f();
    EXPECT_FALSE(captionImage->enabled());
    EXPECT_FALSE(caption->enabled());
    hub->text_img_t();
    EXPECT_TRUE(captionImage->enabled());
    EXPECT_TRUE(caption->enabled());
}

TEST_F(HubNavigation, TheShopTopUpOpensTheExchangeOnlyForFarmCoinPricesThenHidesTheStrip) {
    auto* shop = engine::GameObject::create("ui_shop_manager")->addComponent<ShopPanel>();
    hub->UIAddCoin_SHOP();
    eng.step(2);
    EXPECT_EQ(save_last_ui::lv, 0) << "a gold price opens nothing";
    EXPECT_EQ(shop->hidden, 0);

    shop->unit = 2;
    hub->UIAddCoin_SHOP();
    eng.step(2);
    ASSERT_EQ(save_last_ui::lv, 1);
    EXPECT_EQ(save_last_ui::last_ui[0]->name(), "UI_coin(Clone)");
    EXPECT_EQ(shop->hidden, 1);
}

}  // namespace
}  // namespace uitest
