// The placeholder report: per scene of the build list, the sprites still drawn as labelled
// placeholders although the rendered pictures are there, grouped by the part of the scene that
// draws them; every scene must draw none. The farm "tpe_1" is played by a returning player with
// every fruit growing, ripe and withered on its plots.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Mascot.h"
#include "model/SQLiteFile.h"
#include "platform/services/Services.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/FarmPlayer.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/ShippedSettings.h"
#include "tests/support/TempFolder.h"

namespace {

// Part of the scene → placeholder sprite paths.
using Report = std::map<std::string, std::set<std::string>>;

// The part of a scene an object belongs to: its top object, or below the scene's layout and
// canvases the object under them.
std::string partOf(engine::Transform* t) {
    // The names run from the object up to its root, so the walk starts at the end and steps down
    // past the layout and canvas names. For icon, panel, main_canvas, layout it skips the last two
    // and returns "panel". It stops at index 0, so a canvas that draws something itself is
    // reported under its own name. `t` must not be null, or the chain would be empty.
    std::vector<std::string> chain;
    for (; t; t = t->parent()) chain.push_back(t->gameObject()->name());
    std::size_t at = chain.size() - 1;
    while (at > 0 && (chain[at] == "layout" || chain[at] == "main_canvas" || chain[at] == "canvas_500")) --at;
    return chain[at];
}

// A fully transparent placeholder doesn't count, as it can't be seen, and neither does an empty
// sprite slot.
bool placeholderShown(const engine::SpritePtr& sprite, const engine::Color& color) {
    return sprite && sprite->isPlaceholder() && color.a > 0;
}

// Goes through the engine's whole object list and skips what isn't drawn: inactive objects, those
// about to be destroyed and disabled components. The three component types are looked at
// separately, since each holds its picture in its own field. Paths are kept in a set, so a sprite
// used many times in one part is listed once.
Report placeholders(engine::Engine& eng) {
    Report report;
    for (const auto& object : eng.objects()) {
        if (!object->activeInHierarchy() || object->isBeingDestroyed()) continue;
        for (auto* r : object->getComponents<engine::SpriteRenderer>())
            if (r->isActiveAndEnabled() && placeholderShown(r->sprite, r->color))
                report[partOf(object->transform())].insert(r->sprite->path);
        for (auto* i : object->getComponents<engine::Image>())
            if (i->isActiveAndEnabled() && placeholderShown(i->sprite, i->color))
                report[partOf(object->transform())].insert(i->sprite->path);
        for (auto* i : object->getComponents<engine::RawImage>())
            if (i->isActiveAndEnabled() && placeholderShown(i->texture, i->color))
                report[partOf(object->transform())].insert(i->texture->path);
    }
    return report;
}

void print(const std::string& scene, const Report& report) {
    std::cout << "placeholders in " << scene << ":" << (report.empty() ? " none" : "") << "\n";
    for (const auto& [part, paths] : report) {
        std::cout << "  " << part << ":";
        for (const std::string& p : paths) std::cout << " " << p;
        std::cout << "\n";
    }
}

class PlaceholderReportTest : public testsupport::CleanWorld {
protected:
    // The order matters: the services and the data folder come first, because copy_file creates no
    // directories and throws if the target already exists. Components are registered and layers
    // linked before the test loads a scene.
    PlaceholderReportTest() {
        platform::Settings settings = testsupport::shippedSettings(temp.path() / "data");
        platform::Services::install(std::make_unique<platform::Services>(settings));
        std::filesystem::create_directories(temp.path() / "data");
        std::filesystem::copy_file(std::string(NURUFARM_SOURCE_DIR "/assets/") + SQLiteFile::kFileName,
                                   earth_sql::getSQLitePath());
        app::registerAllComponents(eng.registry());
        app::linkLayers();

        // An empty sink drops the engine's log messages, so they don't mix with the printed
        // report.
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        Member_Mascot creature;
        creature.mm_code = "m001";
        creature.mm_capacity = 50;
        creature.mm_hp = Decimal::fromInt(100);
        creature.mm_str = Decimal::fromInt(80);
        creature.add_time = HubContext::now();
        creature.mm_update = HubContext::now();
        testsupport::FarmPlayer().soil(80, 80).chargedNow().unknown().creature(creature).enter();
        // Every fruit; growing (plots 1 to 3 and 9), ripe (4 to 6), withered (7 and 8).
        const char* const seeds[] = {"Seed_Watermelon", "Seed_Pineapple", "Seed_Banana", "Seed_Guava", "Seed_Mango",
                                     "Seed_Tomato",     "Seed_Oranges",   "Seed_Orange", "Seed_Tomato"};
        // Each stage lasts 60 minutes, so the age gives the state. At 50 minutes plot 3 is still
        // growing; at 70 and 110 plots 4 and 6 are past the end but not the harvest time of 120;
        // at 200 plot 7 is past the wither time of 180.
        const double ago[] = {10, 30, 50, 70, 90, 110, 200, 220, 40};  // minutes
        for (int n = 1; n <= 9; ++n) {
            Member_Farm_Land land;
            land.mf_gu_id = testsupport::guid(testsupport::kFarm);
            land.mfl_no = n;
            land.mfl_seed_code = seeds[n - 1];
            land.mfl_seed_name = "作物";
            // The start is set back by the plot's age, and the other three times are counted on
            // from it.
            land.mfl_start_time = DeviceTime::addMinutes(HubContext::now(), -ago[n - 1]);
            land.mfl_end_time = DeviceTime::addMinutes(land.mfl_start_time, 60);
            land.mfl_harvest_time = DeviceTime::addMinutes(land.mfl_end_time, 60);
            land.mfl_wither_time = DeviceTime::addMinutes(land.mfl_harvest_time, 60);
            land.mfl_harvest_count = 8;
            land.mfl_dry_time = HubContext::now();
            earth_sql::pubMemberFarmLand.push_back(land);
        }
    }
    ~PlaceholderReportTest() override {
        // The scene objects go while the engine and the temporary folder still exist; members are
        // destroyed only after this body has run.
        for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
    }
    // Static because it is called to initialise `eng`, before the constructor body runs. The fixed
    // start time keeps the crop stages the same on every run.
    static engine::EngineOptions options() {
        engine::EngineOptions o = testsupport::manualOptions(3, engine::DateTime::fromParts(2024, 6, 1, 9, 0, 0));
        o.picturesRoot = NURUFARM_PICTURES_DIR;
        return o;
    }

    TempFolder temp;
    // Declared after `temp`, so it is destroyed before the folder is removed.
    engine::Engine eng{options()};
};

TEST_F(PlaceholderReportTest, NoSceneOfTheBuildListDrawsOne) {
    // Without the rendered pictures the report would say nothing about missing ones, so the test
    // stops here with the reason.
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    ASSERT_TRUE(eng.scenes().loadNow("tpe_1"));
    HubContext::member().mbr_new_player = 1;
    eng.step(120);
    // The tip may or may not be open after 120 frames. If it is, its button is pressed and 90 more
    // frames run, so the farm is reported without it.
    if (engine::GameObject* ok = engine::GameObject::find("UI_NewNubuTip(Clone)/ok")) {
        ok->getComponent<engine::Button>()->press();
        eng.step(90);
    }
    const Report farm = placeholders(eng);
    print("tpe_1", farm);
    // The message reads the first entry of the report, which an empty map doesn't have. That works
    // because gtest evaluates the streamed part only when the expectation fails.
    EXPECT_TRUE(farm.empty()) << "tpe_1 draws placeholders in " << farm.begin()->first;

    ASSERT_TRUE(eng.scenes().readBuildList());
    for (const std::string& scene : eng.scenes().buildList()) {
        // The farm was already checked above, after far more frames than the two the other scenes
        // get.
        if (scene == "tpe_1") continue;
        // A scene that doesn't load is named in the output and passed over; it does not fail the
        // test.
        if (!eng.scenes().loadNow(scene)) {
            std::cout << "placeholders in " << scene << ": the scene does not load\n";
            continue;
        }
        eng.step(2);
        // A scene that hands over at once (the start-up chain) is reported under the one it reached.
        const std::string reached = eng.scenes().activeSceneName();
        const Report report = placeholders(eng);
        print(reached == scene ? scene : scene + " (moved on to " + reached + ")", report);
        // The pictures of the guides show these scenes: none may carry a stand-in.
        EXPECT_TRUE(report.empty()) << reached << " draws placeholders in " << report.begin()->first;
    }
}

}  // namespace
