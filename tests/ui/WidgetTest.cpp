// Small widgets: visibility links, the delayed destruction switch, the look switch, the action
// holder and the hit-test filter.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "ui/AddAction.h"
#include "ui/EnableWith.h"
#include "ui/EnableWithV2.h"
#include "ui/IgnoreUiRaycastWhenInactive.h"
#include "ui/SwichMode.h"
#include "ui/des_on_bool_open.h"

namespace {

class WidgetTest : public uitest::ToolkitFixture {};

TEST_F(WidgetTest, EnableWithFollowsWithItsSpriteRendererOnly) {
    auto* main = engine::GameObject::create("body")->addComponent<engine::SpriteRenderer>();
    engine::GameObject* g = engine::GameObject::createRect("shadow", mainCanvas->transform());
    auto* own = g->addComponent<engine::SpriteRenderer>();
    auto* img = g->addComponent<engine::Image>();
    g->addComponent<EnableWith>()->MainSprite = main;
    // The object carries both a SpriteRenderer and an Image. Switching the main sprite off must
    // reach the renderer and leave the Image alone.
    main->setEnabled(false);
    eng.step();
    EXPECT_FALSE(own->enabled());
    EXPECT_TRUE(img->enabled());
}

TEST_F(WidgetTest, EnableWithV2ModesAndAnEmptyList) {
    engine::GameObject* follower = engine::GameObject::create("badge");
    engine::GameObject* g = engine::GameObject::createRect("icon", mainCanvas->transform());
    auto* img = g->addComponent<engine::Image>();
    auto* link = g->addComponent<EnableWithV2>();
    // In the default mode the listed objects follow the Image: disabling it deactivates the badge.
    link->Obj = {follower};
    img->setEnabled(false);
    eng.step();
    EXPECT_FALSE(follower->activeSelf());

    engine::GameObject* label = engine::GameObject::createRect("label", mainCanvas->transform());
    auto* text = label->addComponent<engine::Text>();
    auto* byText = label->addComponent<EnableWithV2>();
    // The direction is reversed here. The badge is still inactive from the first half, so the
    // label's text has to switch off.
    byText->mode = EnableWithV2::EnableMode::TextFollowsObjects;
    byText->Obj = {follower};
    eng.step();
    EXPECT_FALSE(text->enabled());

    engine::GameObject* lone = engine::GameObject::createRect("lone", mainCanvas->transform());
    lone->addComponent<engine::Image>()->setEnabled(false);
    // Obj stays empty. The step must pass without an entry to act on, and the badge keeps its
    // state.
    lone->addComponent<EnableWithV2>();
    eng.step();
    EXPECT_TRUE(follower->activeSelf() == false);
}

TEST_F(WidgetTest, SwitchPressedTwiceReturnsToTheFirstLook) {
    auto* sw = engine::GameObject::create("switch")->addComponent<SwichMode>();
    engine::GameObject* ios = engine::GameObject::create("ios");
    engine::GameObject* android = engine::GameObject::create("android");
    // The switch needs one look active and the other not; Swich then exchanges them, and a second
    // press restores the start.
    android->setActive(false);
    sw->IosMode = ios;
    sw->AndroidMode = android;
    sw->Swich();
    EXPECT_TRUE(android->activeSelf());
    EXPECT_FALSE(ios->activeSelf());
    sw->Swich();
    EXPECT_FALSE(android->activeSelf());
    EXPECT_TRUE(ios->activeSelf());
}

TEST_F(WidgetTest, ActionsRunOnceAtStartAndEveryFrame) {
    // Both actions are left unset. Calling an empty std::function throws, so the steps below also
    // prove that unset actions are skipped.
    engine::GameObject::create("empty")->addComponent<AddAction>();
    int started = 0, updated = 0;
    auto* holder = engine::GameObject::create("holder")->addComponent<AddAction>();
    holder->StartAction = [&] { ++started; };
    holder->UpdateAction = [&] { ++updated; };
    eng.step(3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(updated, 3);
}

TEST_F(WidgetTest, DestructionSwitchAndHitFilter) {
    engine::GameObject* g = engine::GameObject::create("prop_info");
    auto* die = g->addComponent<des_on_bool_open>();
    auto* filter = g->addComponent<IgnoreUiRaycastWhenInactive>();
    EXPECT_TRUE(filter->isRaycastLocationValid({}));
    die->set_ide();
    eng.step();
    // The 0.9 s and 0.2 s steps lie on either side of the one-second delay: the object outlives
    // the first and is gone after the second and one more frame.
    eng.step(1, 0.9);
    EXPECT_TRUE(engine::GameObject::find("prop_info"));
    eng.step(1, 0.2);
    eng.step();
    EXPECT_FALSE(engine::GameObject::find("prop_info"));

    engine::GameObject* parent = engine::GameObject::create("parent");
    engine::GameObject* child = engine::GameObject::create("child", parent->transform());
    auto* childFilter = child->addComponent<IgnoreUiRaycastWhenInactive>();
    parent->setActive(false);
    // The child itself was not deactivated, so the filter has to take its ancestors' state into
    // account.
    EXPECT_FALSE(childFilter->isRaycastLocationValid({}));
}

}  // namespace
