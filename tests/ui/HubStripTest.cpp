// The creature stage's need buttons lay out the item strip: the need's icons side by side from
// x 0, everything else out of sight, the shop shortcut right after the icons; the strip opens
// once and its close button shuts it.
#include <gtest/gtest.h>

#include <map>

#include "app/Registrations.h"
#include "economy/GroceriesShop.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"

namespace uitest {
namespace {

// Checks where the need buttons put the icons of the item strip and when the strip and the button
// club slide. The fixture builds the small tree the handlers work on: an anchor holding the club,
// the strip with its icons, and a need button further down. Handlers are called directly, and
// results are read from local positions and the go_move flags. One strip serves all calls of a
// test, so a layout also has to clear away the one before it.
class HubStrip : public ToolkitFixture {
protected:
    HubStrip() {
        app::registerAllComponents(eng.registry());
        anchor = engine::GameObject::createRect("find_nubuV2(Clone)", mainCanvas->transform());
        buttons =
            engine::GameObject::createRect("ui_button_club", anchor->transform())->addComponent<lerp_move_ani_public>();
        engine::GameObject* strip = engine::GameObject::createRect("FmPropPos", anchor->transform());
        stripSlide = strip->addComponent<lerp_move_ani_public>();
        items = engine::GameObject::createRect("ItiemPos", strip->transform());
        // The start position (7, 9) matches no expected value, so an icon that was never laid out
        // fails the check.
        for (const char* name : {"prop_4", "prop_3", "prop_5", "prop_6", "prop_9", "music", "prop_13", "shop"})
            engine::GameObject::createRect(name, items->transform())->transform()->setLocalPosition({7, 9, 0});
        // The need button sits three levels below the anchor, as the close button in a later test
        // does, while the button for ui_AdditionV2 is a direct child.
        engine::Transform* a = engine::GameObject::createRect("needs", anchor->transform())->transform();
        engine::Transform* b = engine::GameObject::createRect("row", a)->transform();
        need = engine::GameObject::createRect("need", b)->addComponent<animation_evnt>();
        eng.step();
    }
    float x(const char* name) const { return items->transform()->find(name)->localPosition().x; }

    engine::GameObject* anchor = nullptr;
    engine::GameObject* items = nullptr;
    lerp_move_ani_public* buttons = nullptr;
    lerp_move_ani_public* stripSlide = nullptr;
    animation_evnt* need = nullptr;
};

// Icons stand 55 apart: need 4 puts prop_9 at 0, music at 55 and the shop at 110. Need 5 follows
// on the same strip and must send prop_9 and music to -3000. Need 9 has no icons, so the shop
// moves up to 0.
TEST_F(HubStrip, EachNeedShowsItsIconsThenTheShop) {
    const std::map<int, std::map<std::string, float>> shown{
        {0, {{"prop_4", 0}, {"shop", 55}}},
        {1, {{"prop_3", 0}, {"shop", 55}}},
        {2, {{"prop_5", 0}, {"shop", 55}}},
        {3, {{"prop_6", 0}, {"shop", 55}}},
        {4, {{"prop_9", 0}, {"music", 55}, {"shop", 110}}},
        {5, {{"prop_13", 0}, {"shop", 55}}},
        {9, {{"shop", 0}}},
    };
    for (const auto& [but, at] : shown) {
        SCOPED_TRACE(but);
        need->ui_Addition(but);
        for (const char* name : {"prop_4", "prop_3", "prop_5", "prop_6", "prop_9", "music", "prop_13", "shop"}) {
            auto it = at.find(name);
            EXPECT_EQ(x(name), it == at.end() ? -3000.0f : it->second) << name;
        }
    }
    EXPECT_EQ(items->transform()->find("shop")->localPosition().y, 0);
}

TEST_F(HubStrip, TheStripOpensOnceAndItsCloseButtonShutsIt) {
    need->ui_Addition(2);
    EXPECT_TRUE(stripSlide->go_move);
    EXPECT_TRUE(buttons->go_move);
    // A handler that toggled the flags would turn both off on this second call.
    need->ui_Addition(4);  // already open: left open
    EXPECT_TRUE(stripSlide->go_move);
    EXPECT_TRUE(buttons->go_move);

    auto* close = engine::GameObject::createRect("close", items->transform()->parent())->transform();
    auto* closer = engine::GameObject::createRect("x", close)->addComponent<animation_evnt>();
    closer->closeProp();
    EXPECT_FALSE(stripSlide->go_move);
    EXPECT_FALSE(buttons->go_move);
}

TEST_F(HubStrip, TheParentAnchoredFormLeavesTheGroceryItsNeedToShowAgainWhileItLives) {
    auto* direct = engine::GameObject::createRect("direct", anchor->transform())->addComponent<animation_evnt>();
    direct->ui_AdditionV2(2);
    EXPECT_EQ(x("prop_5"), 0);
    EXPECT_EQ(x("shop"), 55);
    EXPECT_EQ(GroceriesShop::But, 2);
    ASSERT_TRUE(GroceriesShop::VoidGet);

    need->ui_Addition(0);  // the stage moved on while the grocery was open
    // But still holds 2 after the other button laid out need 0, so the callback brings prop_5
    // back.
    GroceriesShop::VoidGet(GroceriesShop::But);
    EXPECT_EQ(x("prop_5"), 0);
    EXPECT_EQ(x("prop_4"), -3000);

    engine::destroy(direct->gameObject());
    // The step lets the removal take effect before the callback runs. prop_9 is already at -3000,
    // so laying out need 4 would show as a move to 0.
    eng.step();
    GroceriesShop::VoidGet(4);  // the button is gone: nothing is laid out
    EXPECT_EQ(x("prop_9"), -3000);
}

}  // namespace
}  // namespace uitest
