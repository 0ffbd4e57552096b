/*
 * Builds a world in which the battle components run without a window. The constructor goes from
 * data to objects: database and link, then the player, the two catalogues and the component types,
 * and last the managers, bars and templates under fixed names. It steps no frame itself, so a test
 * can still change data before it adds a plot with plot() or the pest with pest(), each of which
 * runs a frame to start its component. Land rows and stocks go straight into the shared earth_sql
 * lists, which the tests also read back.
 */
#pragma once
// A headless pest battle: manual clocks and a seeded generator, a keyed database with the
// test's prop catalogue, the logged-in player on "tpe_1" with a creature, a link that records
// uploads, every component registered, the battle's set-up and turn controller with the test's
// pest, the pest's state, the field with its fruit counter, the crop templates and the named
// bars and controls of the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LinkLayers.h"
#include "engine/Engine.h"
#include "engine/InterfaceComponents.h"
#include "engine/MotionComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/FarmComponents.h"
#include "farm/battle_bug_info.h"
#include "farm/battle_button_manager.h"
#include "farm/battle_notian_info.h"
#include "farm/battlt_game_manager.h"
#include "farm/drop_crop.h"
#include "farm/img_club.h"
#include "model/LocalTables.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Harvest.h"
#include "model/Member_Mascot.h"
#include "model/Member_Tool.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Tool.h"
#include "state/DeviceTime.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "tests/state/RulesFixture.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/FarmPlayer.h"
#include "tests/support/KeyedDatabase.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestGuid.h"
#include "ui/UiComponents.h"

namespace battletest {

using testsupport::guid;
using testsupport::kFarm;
using testsupport::kMember;

inline const char* const kLifeWater = "cccccccc-0000-0000-0000-000000000004";

// The defaults, index "0" and weight 0, describe a prop that is not a prize; the prize tests pass
// values such as "06" and 50 instead.
inline Sys_Tool toolRow(const char* id, const char* code, const char* name, const char* index = "0", int weight = 0,
                        int price = 0, int unit = 0) {
    Sys_Tool t;
    t.gu_id = guid(id);
    t.st_code = code;
    t.st_name = name;
    t.st_random_index = index;
    t.st_random_weight = weight;
    t.st_price = price;
    t.price_unit = unit;
    return t;
}

class BattleTest : public testsupport::CleanWorld {
protected:
    BattleTest() {
        // The database must be in place before the catalogues are written through
        // earth_sql::database() below.
        testsupport::installKeyedDatabase(temp.path() / "data");
        HubContext::setLink(&link);
        Member_Mascot m;
        Decimal::parse("80", m.mm_hp);
        m.mm_vit = 40;
        m.mm_capacity = 20;
        testsupport::FarmPlayer().creature(m).enter();
        tools({toolRow(kLifeWater, "prop_4", "生命水", "0", 0, 20, 2)});
        Sys_Bug pest;
        pest.gu_id = guid("dddddddd-0000-0000-0000-000000000099");
        pest.sb_code = "b001";
        pest.sb_name = "偷吃蟲";
        pest.sb_atk = 8;
        Decimal::parse("40", pest.sb_hp);
        std::string error;
        EXPECT_TRUE(LocalTables(earth_sql::database()).setSQLite_SysBugList({pest}, true, error)) << error;

        engine::registerCoreComponents(eng.registry());
        engine::registerInterfaceComponents(eng.registry());
        engine::registerMotionComponents(eng.registry());
        ui::registerUiComponents(eng.registry());
        farm::registerFarmComponents(eng.registry());
        app::linkLayers();
        audio = engine::AudioSystem::of(eng).headless();

        // The set-up draws the one pest of the catalogue.
        game = engine::GameObject::create("game_manager")->addComponent<battlt_game_manager>();
        turns = engine::GameObject::create("button_manager")->addComponent<battle_button_manager>();
        field = engine::GameObject::create("NOTIAN_V3")->addComponent<drop_crop>();
        // Each group gets the component that the helpers read from it: textOf() reads an object's
        // Text and fillOf() its Image.
        for (const char* name : {"hp_text", "bug_hp_text", "nubu_dmg"})
            engine::GameObject::createRect(name)->addComponent<engine::Text>();
        for (const char* name : {"hp_img", "bug_hp_img", "def_left", "def_right"})
            engine::GameObject::createRect(name)->addComponent<engine::Image>();
        for (const char* name : {"bug_atk_img", "hp", "bug_hp", "nubu_info", "UI_NubuAtk", "UI_NubuDef"})
            engine::GameObject::create(name);
        templates();
    }
    // HubContext was given a pointer to a member of this fixture, so it is cleared before the
    // members are destroyed.
    ~BattleTest() override { HubContext::setLink(nullptr); }

    // Static because the initializer of eng calls it while the fixture is still being built. The
    // seed 42 and the fixed start time give every test the same draws and the same clock.
    static engine::EngineOptions options() {
        return testsupport::manualOptions(42, engine::DateTime::fromParts(2024, 5, 1, 8, 0, 0));
    }

    void tools(const std::vector<Sys_Tool>& rows) {
        std::string error;
        EXPECT_TRUE(LocalTables(earth_sql::database()).setSQLite_SysToolList(rows, true, error)) << error;
        // The rows are written to the database first and loaded again afterwards, so a test can
        // change the catalogue after the constructor has run.
        earth_sql::loadss_battle();
    }

    // The crop templates: the seedling (element 0) and the stage object (element 3).
    void templates() {
        // This name differs from "game_manager" in its capital only; they are two separate
        // objects.
        engine::GameObject* holder = engine::GameObject::create("Game_manager");
        img_club* club = holder->addComponent<img_club>();
        auto stage = [&](const std::string& name) {
            engine::GameObject* g = engine::GameObject::create(name, holder->transform());
            g->addComponent<engine::SpriteRenderer>();
            g->setActive(false);
            return engine::Ref<engine::GameObject>(g);
        };
        club->Watermelon = {stage("obj_watermelon_1"), stage("obj_watermelon_2"), stage("obj_watermelon_3"),
                            stage("obj_watermelon_4")};
    }

    // The pest's state on "bug_info", started.
    battle_bug_info* pest() {
        auto* info = engine::GameObject::create("bug_info")->addComponent<battle_bug_info>();
        eng.step(1);
        return info;
    }

    // A planted row of the current farm: ripe `ripeIn` minutes from now, harvestable for
    // `window` minutes, then withering for `window` minutes.
    Member_Farm_Land& row(int n, double ripeIn, double window, int fruit, int bugLoss = 0) {
        Member_Farm_Land land;
        // One digit completes the id, so n must be 1 to 9 and differ between rows.
        land.gu_id = guid("bbbbbbbb-0000-0000-0000-00000000000" + std::to_string(n));
        land.mf_gu_id = guid(kFarm);
        land.mfl_no = n;
        land.mfl_seed_code = "Seed_Oranges";
        land.mfl_seed_name = "柳丁";
        // With ripeIn 10 and window 30 the crop was planted 50 minutes ago, ripens in 10, can be
        // harvested until 40 and withers until 70. A negative ripeIn gives a crop that is already
        // ripe.
        land.mfl_start_time = at(ripeIn - 60);
        land.mfl_end_time = at(ripeIn);
        land.mfl_harvest_time = at(ripeIn + window);
        land.mfl_wither_time = at(ripeIn + 2 * window);
        land.mfl_harvest_count = fruit;
        land.mfl_bug_loss = bugLoss;
        earth_sql::pubMemberFarmLand.push_back(land);
        return earth_sql::pubMemberFarmLand.back();
    }
    // The battle plot "earth_n", started.
    battle_notian_info* plot(int n) {
        engine::GameObject* g = engine::GameObject::create("earth_" + std::to_string(n));
        g->addComponent<engine::AudioSource>()->playOnAwake = false;
        auto* info = g->addComponent<battle_notian_info>();
        info->crop_sound = "sound/grow";
        eng.step(1);
        return info;
    }
    // A missing crop, renderer or picture gives an empty string, so a test fails on a comparison
    // and not on a null pointer.
    static std::string picture(const battle_notian_info& p) {
        engine::GameObject* crop = p.crop.get();
        auto* renderer = crop ? crop->getComponent<engine::SpriteRenderer>() : nullptr;
        return renderer && renderer->sprite ? renderer->sprite->path : std::string();
    }

    // Every stack made here holds life water; id tells the stacks apart and source says where they
    // came from, 6 being won in battles.
    Member_Tool& stock(int count, int source, const char* id) {
        Member_Tool t;
        t.gu_id = guid(id);
        t.mbr_gu_id = guid(kMember);
        t.st_gu_id = guid(kLifeWater);
        t.mt_count = count;
        t.mt_source = source;
        earth_sql::pubMemberTool.push_back(t);
        return earth_sql::pubMemberTool.back();
    }

    static std::string textOf(const char* name) {
        engine::GameObject* g = engine::GameObject::find(name);
        auto* text = g ? g->getComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string("<none>");
    }
    // The value -1 lies outside the fill range of 0 to 1, so a missing bar cannot pass for an
    // empty one; textOf() returns a marker text for the same reason.
    static float fillOf(const char* name) {
        engine::GameObject* g = engine::GameObject::find(name);
        auto* image = g ? g->getComponent<engine::Image>() : nullptr;
        return image ? image->fillAmount : -1;
    }

    // Refers to the first creature in the list, which the constructor has entered; a test that
    // empties the list must not call it.
    Member_Mascot& creature() { return earth_sql::pubMemberMascot.front(); }
    float creatureHp() { return FloatText::toFloat(creature().mm_hp); }
    DateTime now() const { return HubContext::now(); }
    DateTime at(double minutesFromNow) const { return DeviceTime::addMinutes(now(), minutesFromNow); }
    // This moves the device clock and runs no frame, so step the engine afterwards for components
    // to react to the new time.
    void advance(double seconds) { eng.manualDeviceClock()->advance(seconds); }

    // Members are destroyed from the last to the first, so the engine goes before the folder that
    // holds the database files.
    TempFolder temp;
    engine::Engine eng{options()};
    engine::HeadlessAudio* audio = nullptr;
    rulestest::RecordingLink link;
    battlt_game_manager* game = nullptr;
    battle_button_manager* turns = nullptr;
    drop_crop* field = nullptr;
};

}  // namespace battletest
