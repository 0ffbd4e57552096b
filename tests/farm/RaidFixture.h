/*
 * Gives each test a world of its own around the hub, whose state is static and would otherwise
 * leak from one test into the next. The constructor resets that state, opens the database, fills
 * the catalogues, the farms and the creature, and registers the components; the destructor takes
 * it down again. A test then plants rows with plot(), raid() and bird(), which go straight into
 * the hub's lists, moves the clock with advance(), and lets a check settle what has come due. The
 * outcome is read from the same lists, from the panels on the canvas and from the calls the link
 * recorded. Planted times count from the clock at the moment of planting, so a row planted after
 * advance() lies later.
 */
#pragma once
// A headless farm for the pest raids: manual clocks and a seeded generator, a keyed database
// with the test's pest and prop catalogues, the hub holding the player's farm on screen
// ("tpe_1") and a second farm ("khh_1"), a creature, a main canvas, every component of the
// interface and the farm registered, and a link that records uploads.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/LinkLayers.h"
#include "engine/Engine.h"
#include "engine/InterfaceComponents.h"
#include "engine/MotionComponents.h"
#include "engine/core/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "farm/FarmComponents.h"
#include "farm/FarmEventCheck.h"
#include "farm/LoadInti.h"
#include "model/LocalSchema.h"
#include "model/LocalTables.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Tool.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Tool.h"
#include "platform/services/Services.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_upload.h"
#include "tests/state/RulesFixture.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestGuid.h"
#include "ui/UiComponents.h"
#include "ui/save_last_ui.h"

namespace raidtest {

using testsupport::guid;

inline const char* kMember = "11111111-0000-0000-0000-000000000001";
inline const char* kFarm = "aaaaaaaa-0000-0000-0000-000000000001";
inline const char* kOtherFarm = "aaaaaaaa-0000-0000-0000-000000000002";
inline const char* kBird = "cccccccc-0000-0000-0000-000000000002";

// The hit points come as text and are parsed to a Decimal. `survives` is the chance of staying in
// while pickBug eliminates rows: at 100 a row is never struck out. The id stays unset until bugs()
// numbers the row.
inline Sys_Bug bugRow(const char* name, int atk, const char* hp, int survives) {
    Sys_Bug b;
    b.sb_name = name;
    b.sb_atk = atk;
    Decimal::parse(hp, b.sb_hp);
    b.sb_show_probability = survives;
    return b;
}

inline Sys_Tool propRow(const char* id, const char* code, const char* name, const char* index, int weight) {
    Sys_Tool t;
    t.gu_id = guid(id);
    t.st_code = code;
    t.st_name = name;
    t.st_random_index = index;
    t.st_random_weight = weight;
    return t;
}

class RaidTest : public ::testing::Test {
protected:
    explicit RaidTest(const std::string& assets = NURUFARM_SOURCE_DIR "/assets")
        : eng(testsupport::manualOptions(42, engine::DateTime::fromParts(2024, 5, 1, 8, 0, 0), assets)) {
        // The folder and the settings have to be in place before the database is opened below.
        std::filesystem::create_directories(temp.path() / "data");
        platform::Settings settings;
        settings.set("data_dir", (temp.path() / "data").string());
        settings.set("database_key", "0123456789");
        platform::Services::install(std::make_unique<platform::Services>(settings));
        earth_sql::reset();
        earth_sql_upload::reset();
        save_last_ui::reset();
        LoadInti::reset();
        // The hub is given the address of a member of this fixture, so the destructor must unset
        // it before the member dies.
        HubContext::setLink(&link);
        std::string error;
        LocalDatabase& db = earth_sql::database();
        EXPECT_TRUE(db.open(error)) << error;
        EXPECT_TRUE(LocalSchema::create(*db.GetSQLitecon(), error)) << error;
        // With a single pest in the catalogue the pick is certain. At vitality 40 its bite takes 2
        // hit points, so six turns cannot kill a creature that has 100.
        bugs({bugRow("偷吃蟲", 8, "40", 80)});
        props({propRow(kBird, "prop_2_24", "厭世鳥", "0", 0)});

        earth_sql::mbr_gu_id = kMember;
        earth_sql::mf_gu_id = kFarm;
        earth_sql::nowMapCode = "tpe_1";
        link.member.gu_id = guid(kMember);
        link.member.mbr_new_player = 1;
        for (auto [id, code, name] : {std::tuple{kFarm, "tpe_1", "台北"}, std::tuple{kOtherFarm, "khh_1", "高雄"}}) {
            Member_Farm farm;
            farm.gu_id = guid(id);
            farm.mf_map_code = code;
            farm.mf_map_name = name;
            farm.mf_unlock = 1;
            earth_sql::pubMemberFarm.push_back(farm);
        }
        Member_Mascot m;
        m.mbr_gu_id = guid(kMember);
        Decimal::parse("100", m.mm_hp);
        m.mm_vit = 40;
        earth_sql::pubMemberMascot = {m};

        engine::registerCoreComponents(eng.registry());
        engine::registerInterfaceComponents(eng.registry());
        engine::registerMotionComponents(eng.registry());
        ui::registerUiComponents(eng.registry());
        farm::registerFarmComponents(eng.registry());
        app::linkLayers();
        engine::GameObject::createRect("main_canvas")->addComponent<engine::Canvas>();
    }
    ~RaidTest() override {
        // The objects go first, while the hub, the link and the services their components may
        // still use are there.
        for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
        HubContext::setLink(nullptr);
        LoadInti::reset();
        save_last_ui::reset();
        earth_sql::reset();
        earth_sql_upload::reset();
        platform::Services::reset();
    }

    // Taken by value because the ids are written into the rows: 10, 11 and so on, two digits that
    // complete the last group. A further call replaces the catalogue, and an empty list leaves no
    // pest at all.
    void bugs(std::vector<Sys_Bug> rows) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].gu_id = guid("dddddddd-0000-0000-0000-0000000000" + std::to_string(10 + i));
        std::string error;
        EXPECT_TRUE(LocalTables(earth_sql::database()).setSQLite_SysBugList(rows, true, error)) << error;
    }
    void props(const std::vector<Sys_Tool>& rows) {
        std::string error;
        EXPECT_TRUE(LocalTables(earth_sql::database()).setSQLite_SysToolList(rows, true, error)) << error;
    }

    DateTime now() const { return HubContext::now(); }
    DateTime at(double minutesFromNow) const { return DeviceTime::addMinutes(now(), minutesFromNow); }
    // Moves the device clock, by which raids and plots are dated. Stepping frames leaves that
    // clock alone, so a test that wants a later check both advances and calls nextCheck().
    void advance(double seconds) { eng.manualDeviceClock()->advance(seconds); }

    // A plot ripe `ripeIn` minutes from now and harvestable for `window` minutes after that.
    Member_Farm_Land& plot(const char* farm, int n, double ripeIn, double window, int fruit,
                           const char* name = "柳丁") {
        Member_Farm_Land land;
        // The farm is told apart by pointer, not by text, so pass the constant kFarm itself. The
        // id is complete with a one-digit plot number: plot 3 of kFarm ends in 13.
        land.gu_id =
            guid(std::string("bbbbbbbb-0000-0000-0000-0000000000") + (farm == kFarm ? "1" : "2") + std::to_string(n));
        land.mf_gu_id = guid(farm);
        land.mfl_no = n;
        land.mfl_seed_code = "Seed_Oranges";
        land.mfl_seed_name = name;
        // With ripeIn 60 and window 240 the plot is planted now, ripe at +60, closed to harvest at
        // +300 and withered at +540.
        land.mfl_start_time = at(ripeIn - 60);
        land.mfl_end_time = at(ripeIn);
        land.mfl_harvest_time = at(ripeIn + window);
        land.mfl_wither_time = at(ripeIn + 2 * window);
        land.mfl_harvest_count = fruit;
        earth_sql::pubMemberFarmLand.push_back(land);
        // Refers into the hub's list, so planting another plot can leave it dangling.
        return earth_sql::pubMemberFarmLand.back();
    }
    // A raid planned on that farm, arriving `in` minutes from now.
    Member_Farm_Event& raid(const char* farm, double in) {
        Member_Farm_Event e;
        // The counter keeps the ids of a test's raids distinct; zeros pad it to the twelve digits
        // of the last group.
        const std::string n = std::to_string(++raids);
        e.gu_id = guid("eeeeeeee-0000-0000-0000-" + std::string(12 - n.size(), '0') + n);
        e.mf_gu_id = guid(farm);
        e.add_time = now();
        e.mfe_bug_intrusion_time = at(in);
        e.mfe_bug_leave_time = at(in + 30);
        earth_sql::pubmemberFarmEvent.push_back(e);
        return earth_sql::pubmemberFarmEvent.back();
    }
    // Running since an hour ago. The default id is the same for each call, so a test with several
    // tools passes its own.
    Member_Farm_Tool& bird(const char* farm, double endsIn, const char* id = "ffffffff-0000-0000-0000-000000000001") {
        Member_Farm_Tool t;
        t.gu_id = guid(id);
        t.mf_gu_id = guid(farm);
        t.st_gu_id = guid(kBird);
        t.mft_start_time = at(-60);
        t.mft_end_time = at(endsIn);
        earth_sql::pubMemberFarmTool.push_back(t);
        return earth_sql::pubMemberFarmTool.back();
    }

    // The farm scene's raid check, started.
    FarmEventCheck* startCheck() {
        check = engine::GameObject::create("FarmEventCheck")->addComponent<FarmEventCheck>();
        // One frame starts the component, and its first check runs within it.
        eng.step(1);
        return check;
    }
    // Engine time past the next check.
    void nextCheck() { eng.step(1, FarmEventCheck::kCheckSeconds + 1); }

    // Null once the raid has left the hub's list, be it deleted or moved into a report or the bird
    // notice. The pointer holds until the list changes.
    const Member_Farm_Event* event(const Guid& id) const {
        for (const Member_Farm_Event& e : earth_sql::pubmemberFarmEvent)
            if (e.gu_id == id) return &e;
        return nullptr;
    }
    Member_Mascot& creature() { return earth_sql::pubMemberMascot.front(); }

    // Members are destroyed in reverse order, so the folder outlives the engine, and the link is
    // gone before the engine is. Hence the destructor body clears the scene itself.
    TempFolder temp;
    engine::Engine eng;
    rulestest::RecordingLink link;
    // Null until startCheck(); tests that call the check directly use a local one instead.
    FarmEventCheck* check = nullptr;
    int raids = 0;
};

}  // namespace raidtest
