// The developer tools: only a developer build registers them, and they act as the developers
// expect on the developer scene and the farm scene.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ShellComponents.h"
#include "shell/demo_option.h"
#include "shell/exe_test.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"

namespace shelltest {
namespace {

const char* const kDeveloperTools[] = {"login_test", "SomeTest", "demo_option", "exe_test", "debugText", "TestCode"};

class DeveloperToolsTest : public HubFixture {};

TEST_F(DeveloperToolsTest, OnlyADeveloperBuildRegistersTheTools) {
    engine::Registry release;
    shell::registerReleaseShellComponents(release);
    engine::Registry developer;
    shell::registerShellComponents(developer);
    for (const char* name : kDeveloperTools) {
        EXPECT_EQ(release.find(name), nullptr) << name << " in a release build";
        EXPECT_NE(developer.find(name), nullptr) << name;
    }
    EXPECT_EQ(developer.names().size(), release.names().size() + std::size(kDeveloperTools));
}

TEST_F(DeveloperToolsTest, TheDeveloperSceneShowsThePathAndClimbsALevelAFrame) {
    loadScene("Test");
    ASSERT_FALSE(HasFatalFailure());
    eng.step(1);
    EXPECT_EQ(engine::GameObject::find("debug_path")->getComponent<engine::Text>()->text, earth_sql::getSQLitePath());
    // 12000 experience: levels 1 to 4 take 2500 each, one level a frame.
    auto* bar = engine::GameObject::find("exe_bar")->getComponent<exe_test>();
    EXPECT_EQ(bar->lv, 2);
    eng.step(3);
    EXPECT_EQ(bar->lv, 5);
    EXPECT_EQ(bar->exe, 2000);
    eng.step(3);
    EXPECT_EQ(bar->lv, 5) << "2000 is short of the 2500 of level 5";
    EXPECT_EQ(engine::GameObject::find("exe_bar/lv")->getComponent<engine::Text>()->text, "5級");
    EXPECT_EQ(engine::GameObject::find("exe_bar/exe")->getComponent<engine::Text>()->text, "經驗80%");
}

TEST_F(DeveloperToolsTest, ExperienceNeedsByLevel) {
    const std::pair<int, float> needs[] = {{1, 2500},    {5, 2500},    {6, 5000},     {20, 15000}, {30, 30000},
                                           {40, 150000}, {55, 300000}, {99, 1500000}, {100, 2500}, {0, 2500}};
    for (const auto& [level, need] : needs) EXPECT_EQ(exe_test::levelNeed(level), need) << level;
}

TEST_F(DeveloperToolsTest, RainAtNightKeepsTheNightButStopsTheBackdropDriver) {
    storeCreature();
    loadScene("tpe_1");
    ASSERT_FALSE(HasFatalFailure());
    auto* demo = engine::GameObject::create("demo")->addComponent<demo_option>();
    demo->night = engine::Resources::load<engine::Sprite>("map_bg/night");
    demo->morning = engine::Resources::load<engine::Sprite>("map_bg/morning");
    demo->rain = engine::Resources::load<engine::Sprite>("map_c/tpe_1c");
    auto* backdrop = engine::GameObject::find("background")->getComponent<engine::SpriteRenderer>();
    demo->night_pro();
    demo->rain_pro();
    EXPECT_EQ(backdrop->sprite, demo->night);
    for (const auto& c : engine::GameObject::find("Game_manager")->components())
        if (eng.registry().typeOf(*c)->name == "background_judge") {
            EXPECT_FALSE(c->enabled());
        }
    demo->morning_pro();
    demo->rain_pro();
    EXPECT_EQ(backdrop->sprite, demo->rain);
    demo->hpZero();
    EXPECT_EQ(earth_sql::pubMemberMascot.front().mm_hp, Decimal::fromInt(0));
    EXPECT_EQ(earth_sql::pubMemberMascot.front().mm_dead_time, HubContext::now());
}

}  // namespace
}  // namespace shelltest
