// The developer tools: only a developer build registers them, and they act as the developers
// expect on the developer scene and the farm scene.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/input/DevelopmentKeys.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ShellComponents.h"
#include "shell/demo_option.h"
#include "farm/notian_change.h"
#include "shell/SomeTest.h"
#include "shell/exe_test.h"
#include "shell/test_memary.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"

namespace shelltest {
namespace {

// These ten names serve two checks: each must be absent from the release registry and present in
// the developer one, and their number must equal the difference in size between the two. A tool
// added to the developer registration alone has to be listed here too, and a name may stand here
// only once.
const char* const kDeveloperTools[] = {"login_test", "SomeTest",   "demo_option", "exe_test",    "debugText",
                                       "TestCode",   "MemoryTest", "memory_test", "test_memary", "GC_test_1"};

// Every key a development aid reads, with who reads it; each asks the development gate.
const std::pair<const char*, engine::KeyCode> kDevelopmentKeys[] = {{"SomeTest", engine::KeyCode::Q},
                                                                    {"MemoryTest", engine::KeyCode::Q},
                                                                    {"MemoryTest", engine::KeyCode::W},
                                                                    {"memory_test", engine::KeyCode::A},
                                                                    {"memory_test", engine::KeyCode::Z},
                                                                    {"test_memary", engine::KeyCode::A},
                                                                    {"move", engine::KeyCode::B},
                                                                    {"AdsVer002", engine::KeyCode::Q},
                                                                    {"GetGold_forFree", engine::KeyCode::Q},
                                                                    {"AdsManager", engine::KeyCode::Q},
                                                                    {"Censer", engine::KeyCode::A},
                                                                    {"AddXinXinICon", engine::KeyCode::Q},
                                                                    {"NuruSkinChange", engine::KeyCode::A},
                                                                    {"SimpleClosthChange", engine::KeyCode::Q},
                                                                    {"SimpleClosthChange", engine::KeyCode::W}};

// Tests drive the tools through these helpers. Each helper also steps frames, because a key, a
// press or a scene load is followed by work that components do in their own frame.
class DeveloperToolsTest : public HubFixture {
protected:
    // Keys reach the components through the frame's input step.
    DeveloperToolsTest() { eng.addSystem(std::make_unique<engine::InputSystem>()); }
    // One frame runs with the key held and one with it released. The second frame matters when the
    // same key is sent twice in a row, as with Q and A below: the next call then starts from a key
    // that is up.
    void key(engine::KeyCode code) {
        engine::Input::setKey(code, true);
        eng.step(1);
        engine::Input::setKey(code, false);
        eng.step(1);
    }
    // Calls the Button directly, so no pointer position or hit test is involved. The object must
    // carry a Button. The ASSERT leaves only this helper, so a caller goes on after a name that
    // was not found.
    void press(const char* name) {
        engine::GameObject* g = engine::GameObject::find(name);
        ASSERT_NE(g, nullptr) << name;
        g->getComponent<engine::Button>()->press();
        eng.step(2);
    }
    void loadTest() {
        loadScene("Test");
        eng.step(1);
    }
};

// Two local registries are filled side by side, so the result depends on the two registration
// functions and not on the build the test runs in.
TEST_F(DeveloperToolsTest, OnlyADeveloperBuildRegistersTheTools) {
    engine::Registry release;
    shell::registerReleaseShellComponents(release);
    engine::Registry developer;
    shell::registerShellComponents(developer);
    for (const char* name : kDeveloperTools) {
        EXPECT_EQ(release.find(name), nullptr) << name << " in a release build";
        EXPECT_NE(developer.find(name), nullptr) << name;
    }
    // The names above show that the ten listed tools are developer only; the sizes show that there
    // is no other one. An eleventh unlisted tool would make the difference 11 and fail here.
    EXPECT_EQ(developer.names().size(), release.names().size() + std::size(kDeveloperTools));
}

// The gate itself is tested, not the components: the reader's name serves only the failure
// message. Both states are tried in one run, so neither depends on how the tests were built.
TEST_F(DeveloperToolsTest, AReleaseBuildActsOnNoDevelopmentKey) {
    for (bool open : {false, true}) {
        engine::DevelopmentKeys::setOpen(open);
        for (const auto& [reader, code] : kDevelopmentKeys) {
            engine::Input::setKey(code, true);
            // Input::nextFrame() is called by hand because no engine step runs here; the key set
            // above is then seen as going down in the new frame.
            engine::Input::nextFrame();
            EXPECT_EQ(engine::DevelopmentKeys::down(code), open)
                << reader << " in a " << (open ? "developer" : "release") << " build";
            // Released and advanced before the next entry, since neighbours in the table can share
            // a key: the first two entries are both Q, and the second must count as a new press.
            engine::Input::setKey(code, false);
            engine::Input::nextFrame();
        }
    }
    // The gate is static and would keep the last value of the loop, open, for later tests in the
    // same process. After the reset it must equal the built default again.
    engine::DevelopmentKeys::reset();
    EXPECT_EQ(engine::DevelopmentKeys::open(), engine::DevelopmentKeys::kBuilt);
}

TEST_F(DeveloperToolsTest, TheDeveloperSceneShowsThePathAndClimbsALevelAFrame) {
    loadScene("Test");
    ASSERT_FALSE(HasFatalFailure());
    eng.step(1);
    EXPECT_EQ(engine::GameObject::find("debug_path")->getComponent<engine::Text>()->text, earth_sql::getSQLitePath());
    // 12000 experience: levels 1 to 4 take 2500 each, one level a frame.
    auto* bar = engine::GameObject::find("exe_bar")->getComponent<exe_test>();
    EXPECT_EQ(bar->lv, 2);
    // The bar starts at level 1 and has taken one step already. Three more frames go 2, 3, 4, 5,
    // and 12000 - 4 x 2500 leaves 2000.
    eng.step(3);
    EXPECT_EQ(bar->lv, 5);
    EXPECT_EQ(bar->exe, 2000);
    // Extra frames prove that the climb stops by itself and not just because the test stopped
    // stepping.
    eng.step(3);
    EXPECT_EQ(bar->lv, 5) << "2000 is short of the 2500 of level 5";
    EXPECT_EQ(engine::GameObject::find("exe_bar/lv")->getComponent<engine::Text>()->text, "5級");
    // 2000 of the 2500 needed is 0.8, shown as a whole percentage.
    EXPECT_EQ(engine::GameObject::find("exe_bar/exe")->getComponent<engine::Text>()->text, "經驗80%");
}

TEST_F(DeveloperToolsTest, ExperienceNeedsByLevel) {
    // Level 5 is the last at 2500 before 6 jumps to 5000. Levels 0 and 100 lie outside the graded
    // range and fall back to 2500. The needs are whole numbers that a float holds exactly, so
    // plain equality works.
    const std::pair<int, float> needs[] = {{1, 2500},    {5, 2500},    {6, 5000},     {20, 15000}, {30, 30000},
                                           {40, 150000}, {55, 300000}, {99, 1500000}, {100, 2500}, {0, 2500}};
    for (const auto& [level, need] : needs) EXPECT_EQ(exe_test::levelNeed(level), need) << level;
}

TEST_F(DeveloperToolsTest, RainAtNightKeepsTheNightButStopsTheBackdropDriver) {
    // The creature has to be in the list before the end of the test, where hpZero() acts on the
    // first one.
    storeCreature();
    loadScene("tpe_1");
    ASSERT_FALSE(HasFatalFailure());
    auto* demo = engine::GameObject::create("demo")->addComponent<demo_option>();
    demo->night = engine::Resources::load<engine::Sprite>("map_bg/night");
    demo->morning = engine::Resources::load<engine::Sprite>("map_bg/morning");
    demo->rain = engine::Resources::load<engine::Sprite>("map_c/tpe_1c");
    auto* backdrop = engine::GameObject::find("background")->getComponent<engine::SpriteRenderer>();
    // Order is the point here: night first, then rain. The rain picture must not replace the night
    // one, while after morning_pro() below the same call does change the backdrop.
    demo->night_pro();
    demo->rain_pro();
    EXPECT_EQ(backdrop->sprite, demo->night);
    // The driver is picked out by its registered type name, so the test needs no header of that
    // component.
    for (const auto& c : engine::GameObject::find("Game_manager")->components())
        if (eng.registry().typeOf(*c)->name == "background_judge") {
            EXPECT_FALSE(c->enabled());
        }
    demo->morning_pro();
    demo->rain_pro();
    EXPECT_EQ(backdrop->sprite, demo->rain);
    // No frame runs between this call and the checks, so the time of death can be compared for
    // equality with the hub's present time.
    demo->hpZero();
    EXPECT_EQ(earth_sql::pubMemberMascot.front().mm_hp, Decimal::fromInt(0));
    EXPECT_EQ(earth_sql::pubMemberMascot.front().mm_dead_time, HubContext::now());
}

// Three ways between the scenes are walked in turn: Q on the farm, Q in the developer scene, and
// the "Back" button there. The steps after each one give the scene change frames to complete
// before the active name is read.
TEST_F(DeveloperToolsTest, KeyQGoesFromTheFarmToTheDeveloperSceneAndBack) {
    storeCreature();
    loadScene("tpe_1");
    eng.step(2);
    ASSERT_NE(engine::GameObject::find("SomeTest(Clone)"), nullptr) << "a developer build's farm scene has the keys";
    key(engine::KeyCode::Q);
    eng.step(2);
    EXPECT_EQ(engine::SceneManager::activeName(), "Test");
    key(engine::KeyCode::Q);
    eng.step(2);
    EXPECT_EQ(engine::SceneManager::activeName(), "tpe_1") << "the memory tool's Q goes back";
    loadTest();
    press("Back");
    eng.step(2);
    EXPECT_EQ(engine::SceneManager::activeName(), "tpe_1");
}

TEST_F(DeveloperToolsTest, TheFieldSkinSwapTakesTheFeetOnlyFromAFieldWithout) {
    for (bool noFeet : {false, true}) {
        SCOPED_TRACE(noFeet);
        // Each pass stores the creature and loads the scene again, so the second pass starts from
        // the original field and not from the one swapped in by the first.
        storeCreature();
        loadScene("tpe_1");
        eng.step(2);
        engine::GameObject* tools = engine::GameObject::find("SomeTest(Clone)");
        ASSERT_NE(tools, nullptr);
        // The flag belongs to the field in place before the swap, so it is set before
        // ChangeNotian() runs.
        engine::GameObject::find("Game_manager")->getComponent<notian_change>()->NoFeet = noFeet;
        auto* some = tools->getComponent<SomeTest>();
        some->ChangeCode_Notian = "Skin_1";
        some->ChangeNotian();
        eng.step(2);
        engine::GameObject* field = engine::GameObject::find("notian_dry");
        ASSERT_NE(field, nullptr) << "the new field takes the old one's name";
        // One comparison covers both passes: with noFeet false "Feet" must still be found, with
        // noFeet true it must be gone.
        EXPECT_EQ(engine::GameObject::find("Feet") == nullptr, noFeet);
    }
}

TEST_F(DeveloperToolsTest, TheMemoryToolsShowTheFiguresToggleTheirObjectsAndDropUnheldResources) {
    storeCreature();
    loadTest();
    eng.step(1);
    // A reference, not a copy: it stays bound to the live Text, so the later checks read the
    // refreshed figures through the same name. It holds as long as this scene stays loaded.
    const std::string& shown = engine::GameObject::find("memory_use")->getComponent<engine::Text>()->text;
    // Resident, data and virtual: each line a figure in MiB, and a running process has some of each;
    // then each cache with its entries and MiB.
    std::istringstream lines(shown);
    std::vector<std::string> caches;
    int figures = 0;
    for (std::string line; std::getline(lines, line);) {
        // Also guarantees that the line is not empty, which the look at line[0] below relies on.
        ASSERT_TRUE(line.ends_with(" MiB")) << shown;
        // A line led by a digit counts as a process figure only until the first cache line; after
        // that each line must parse as a cache. The cast keeps isdigit() defined for bytes above
        // 127.
        if (caches.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
            EXPECT_GT(std::stod(line), 0.0) << shown;
            ++figures;
            continue;
        }
        // A cache line reads like "prefabs 2, 0.5 MiB": the name ends at the first space and the
        // entry count at the comma, so the comma must come after the space.
        const auto space = line.find(' '), comma = line.find(", ");
        ASSERT_TRUE(space != std::string::npos && comma != std::string::npos && comma > space) << line;
        caches.push_back(line.substr(0, space));
    }
    EXPECT_EQ(figures, 3) << shown;
    EXPECT_EQ(caches, (std::vector<std::string>{"pictures", "glyphs", "scaled", "atlas", "sounds", "prefabs"}))
        << shown;

    // Both pointers are taken once and kept, so the checks made while the objects are switched off
    // need no lookup by name.
    engine::GameObject* ttt = engine::GameObject::find("ttt");
    engine::GameObject* zzz = engine::GameObject::find("zzz");
    key(engine::KeyCode::A);
    EXPECT_FALSE(ttt->activeSelf());
    key(engine::KeyCode::Z);
    EXPECT_FALSE(zzz->activeSelf());
    press("ttt_toggle");
    press("zzz_toggle");
    EXPECT_TRUE(ttt->activeSelf());
    EXPECT_TRUE(zzz->activeSelf());

    // The soil is read every 3 s and nothing stored; key A puts the objects back.
    auto* reader = engine::GameObject::find("memory_tools")->getComponent<test_memary>();
    // A copy of the list, so the water values can be compared after the readings have run.
    const auto farms = earth_sql::pubMemberFarm;
    const int before = reader->readings;
    // 6.1 s is 366 frames: two readings 3 s apart, with a tenth of a second over so that rounding
    // in the frame times cannot lose the second one.
    stepSeconds(6.1);
    EXPECT_EQ(reader->readings - before, 2);
    // The sizes must match before the loop indexes both lists.
    ASSERT_EQ(earth_sql::pubMemberFarm.size(), farms.size());
    for (std::size_t i = 0; i < farms.size(); ++i) EXPECT_EQ(earth_sql::pubMemberFarm[i].mf_water, farms[i].mf_water);
    const engine::Vector3 place = ttt->transform()->position();
    ttt->transform()->setPosition(place + engine::Vector3{50, 0, 0});
    key(engine::KeyCode::A);
    EXPECT_EQ(ttt->transform()->position(), place);

    // Key W, "釋放" and the GC control drop what nothing holds and keep what is held; the view's
    // line of the prefabs follows.
    auto shownEntries = [&](const std::string& cache) {
        std::istringstream in(shown);
        // The space after the name keeps one cache name from matching a longer one. The result -1
        // means that the line is missing, which differs from a cache with 0 entries.
        for (std::string line; std::getline(in, line);)
            if (line.starts_with(cache + " ")) return std::stoi(line.substr(cache.size() + 1));
        return -1;
    };
    for (const char* how : {"W", "Release", "gc"}) {
        SCOPED_TRACE(how);
        // The two prefabs differ only in who owns them: held is a shared owner beside the cache,
        // while the weak_ptr leaves the cache as the sole owner. Each pass loads "ui/loading_v3"
        // anew, which brings the count back to 2 after the previous pass dropped it to 1.
        auto held = eng.resources().get<engine::Prefab>("dev/SomeTest");
        std::weak_ptr<const engine::Prefab> unheld = eng.resources().get<engine::Prefab>("ui/loading_v3");
        ASSERT_FALSE(unheld.expired()) << "the cache holds it";
        eng.step(1);
        EXPECT_EQ(shownEntries("prefabs"), 2) << shown;
        if (std::string(how) == "W")
            key(engine::KeyCode::W);
        else
            press(how);
        EXPECT_TRUE(unheld.expired());
        EXPECT_EQ(shownEntries("prefabs"), 1) << shown;
        // Equal pointers show that the held prefab stayed in the cache; a dropped and reloaded one
        // would be another object.
        EXPECT_EQ(eng.resources().get<engine::Prefab>("dev/SomeTest"), held);
    }
}

}  // namespace
}  // namespace shelltest
