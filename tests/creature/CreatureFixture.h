/*
 * Sets up a small world around the farm creature for each test. The constructor prepares a
 * temporary data folder, services, an open local database with five kinds, and one farm and one
 * creature in the shared earth_sql lists. The engine holds no objects until build() makes the
 * surroundings and ends in spawn(), so pointers such as manager and ai are null before that. Tests
 * then move time with play(), or move the device clock alone with setTime(), and look objects up
 * by name. Since earth_sql, HubContext and the services are static state, the destructor puts them
 * back for the next test.
 */
#pragma once
// The farm creature from its layout file ("farm/creature") over a keyed database with creature
// kinds of chosen sleep, anger and tears chances; both clocks manual and the generator seeded.
// Stand-ins take the place of the farm around it: the map code and rain on "Game_manager",
// the soil gauge "earth_info", the field "notian_dry" with its centre "earth_pos", a camera.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "creature/nubu_go_out_manager.h"
#include "creature/nubu_warning.h"
#include "creature/s_elf_AI.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "farm/earth_5_look.h"
#include "farm/ports/weather_managerPort.h"
#include "model/LocalDatabase.h"
#include "model/LocalSchema.h"
#include "model/LocalTables.h"
#include "model/Member_Farm.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/Member_Seed.h"
#include "model/Member_Tool.h"
#include "model/Sys_Mascot.h"
#include "platform/services/Services.h"
#include "state/DeviceTime.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/LocalInfo.h"
#include "state/Unlinked.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "state/earth_sql_upload.h"
#include "state/ports/earth_info_conPort.h"
#include "state/ports/get_map_namePort.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestGuid.h"
#include "ui/save_last_ui.h"

namespace creaturetest {

using testsupport::guid;

// Used as text for earth_sql and through guid() for the link's member and the creature's owner, so
// all of them name the same player.
inline const char* kMember = "11111111-0000-0000-0000-000000000001";
inline const char* kFarm = "aaaaaaaa-0000-0000-0000-000000000001";

// Counts the creature uploads and keeps the outings deleted on the server.
struct RecordingLink : Unlinked {
    // Counts calls, not creatures: one call with three creatures adds 1.
    int mascotUploads = 0;
    int memberUploads = 0;
    std::vector<Guid> deletedOutings;
    std::vector<Member_Mascot_Event> outingUploads;
    std::vector<Member_Tool> toolUploads;
    std::vector<Member_Seed> seedUploads;
    void WriteMemberMascot(std::vector<Member_Mascot>&) override { ++mascotUploads; }
    void WriteMemberData() override { ++memberUploads; }
    // Outing uploads and deletions pile up over calls, while the tool and seed lists below keep
    // only the last call's content.
    void WriteMemberMascotEvent(const std::vector<Member_Mascot_Event>& list) override {
        outingUploads.insert(outingUploads.end(), list.begin(), list.end());
    }
    void WriteMemberTool(const std::vector<Member_Tool>& list) override { toolUploads = list; }
    void WriteMemberSeed(const std::vector<Member_Seed>& list) override { seedUploads = list; }
    void DelMemberMascotEvent(const std::vector<Guid>& list) override {
        deletedOutings.insert(deletedOutings.end(), list.begin(), list.end());
    }
};

// "Game_manager": the map code and whether it rains.
struct Manager : engine::Component, get_map_namePort, weather_managerPort {
    // A test may change the map or the rain between frames; the getters hand out the current
    // value.
    std::string map = "tpe_1";
    bool rain = false;
    int rainLookUps = 0;
    std::string map_code() const override { return map; }
    bool IsRaining() const override { return rain; }
    void setUpRain() override { ++rainLookUps; }
};

// "earth_info": the shown water and fertiliser.
struct Gauge : engine::Component, earth_info_conPort {
    // Both real_water() and water_value() read this one field, so they cannot disagree in a test.
    float water = 100, muck = 100;
    int refreshes = 0;
    float real_water() const override { return water; }
    float real_muck() const override { return muck; }
    float water_value() const override { return water; }
    float reduce_water() const override { return 0; }
    void update_info() override { ++refreshes; }
};

// The id ends in 10 + sleep % 90, which is always two digits and keeps the guid at its full
// length. A chance of 101 gives 21 and 0 gives 10. Chances that are 90 apart, such as 11 and 101,
// would share an id, so kinds stored together need other values.
inline Sys_Mascot kind(const std::string& code, int sleep, int angry = 0, int strong = 100) {
    Sys_Mascot k;
    k.gu_id = guid("5a5a5a5a-0000-0000-0000-0000000000" + std::to_string(10 + sleep % 90));
    k.sm_code = code;
    k.sm_name = "努嚕" + code;
    k.sm_style = "任性";
    k.sm_sleep_probability = sleep;
    k.sm_angry_probability = angry;
    k.sm_strong_probability = strong;
    k.sm_vit = 40;
    Decimal::parse("80", k.sm_str);
    k.sm_mp = 20;
    k.sm_capacity = 30;
    return k;
}

class CreatureTest : public ::testing::Test {
protected:
    static constexpr const char* kSleeper = "sleeper";  // sleep chance 101: always
    static constexpr const char* kWakeful = "wakeful";  // 0: never
    static constexpr const char* kNightOwl = "owl";     // 70: never at night
    static constexpr const char* kDozy = "dozy";        // 29: sometimes an early nap
    static constexpr const char* kNight = "night";      // 71: sleeps at night

    // With `testPanels` the game's resources are joined by the test's own panels (data/resources).
    explicit CreatureTest(bool testPanels = false) : assets(assetsFor(testPanels)), eng(options(assets)) {
        // The folder is made before the services are pointed at it and the database is opened.
        std::filesystem::create_directories(temp.path() / "data");
        platform::Settings settings;
        settings.set("data_dir", (temp.path() / "data").string());
        settings.set("database_key", "0123456789");
        platform::Services::install(std::make_unique<platform::Services>(settings));
        // Shared state is cleared on the way in as well as in the destructor, so leftovers of a
        // test that uses another fixture do not reach this one.
        earth_sql::reset();
        earth_sql_upload::reset();
        save_last_ui::reset();
        earth_sql_creature::decay().reset();
        HubContext::setLink(&link);
        std::string error;
        LocalDatabase& db = earth_sql::database();
        EXPECT_TRUE(db.open(error)) << error;
        // The tables have to exist before kinds() writes its rows into them.
        EXPECT_TRUE(LocalSchema::create(*db.GetSQLitecon(), error)) << error;
        kinds({kind(kSleeper, 101), kind(kWakeful, 0), kind(kNightOwl, 70), kind(kDozy, 29), kind(kNight, 71)});

        earth_sql::mbr_gu_id = kMember;
        earth_sql::mf_gu_id = kFarm;
        earth_sql::nowMapCode = "tpe_1";
        link.member.gu_id = guid(kMember);
        link.member.mbr_new_player = 1;
        Member_Farm farm;
        farm.gu_id = guid(kFarm);
        farm.mf_map_code = "tpe_1";
        farm.mf_unlock = 1;
        farm.mf_water = 100;
        farm.mf_muck = 100;
        farm.mf_update_time = HubContext::now();
        // Replaces the whole list, so exactly one farm is known, and its id is the one in
        // mf_gu_id.
        earth_sql::pubMemberFarm = {farm};
        Member_Mascot m;
        m.mbr_gu_id = guid(kMember);
        // The default creature is of the kind with sleep chance 0, so a test that wants sleep has
        // to choose another code through creature().
        m.mm_code = kWakeful;
        m.mm_vit = 40;
        Decimal::parse("80", m.mm_str);
        m.mm_hp = Decimal::fromInt(100);
        m.mm_intimate = Decimal::fromInt(50);
        m.mm_save_water = 50;
        m.mm_save_muck = 50;
        // Both times are set to now, so no time away is owed when the test begins. Moving them
        // back makes a reduction due.
        m.add_time = HubContext::now();
        m.mm_update = HubContext::now();
        earth_sql::pubMemberMascot = {m};

        // Done before spawn() instantiates the layout file, whose components come from this
        // registry.
        app::registerAllComponents(eng.registry());
        app::linkLayers();
    }
    ~CreatureTest() override {
        // The objects go first, while the link, the lists and the services they may still use are
        // in place. The link is taken out next, because it is a member of this fixture and ends
        // with it.
        for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
        HubContext::setLink(nullptr);
        save_last_ui::reset();
        earth_sql::reset();
        earth_sql_upload::reset();
        earth_sql_creature::decay().reset();
        platform::Services::reset();
    }

    // Static because it runs in the constructor's initialiser list, before the engine exists. The
    // clock starts at 10:00 on 3 June 2024.
    static engine::EngineOptions options(const std::filesystem::path& assets) {
        return testsupport::manualOptions(7, engine::DateTime::fromParts(2024, 6, 3, 10, 0, 0), assets);
    }
    // Without test panels the game's own folder is used directly and nothing is copied. Otherwise
    // the joined copy lives in temp, so temp has to be constructed before this is called.
    std::filesystem::path assetsFor(bool testPanels) {
        const std::filesystem::path game = NURUFARM_SOURCE_DIR "/assets";
        if (!testPanels) return game;
        namespace fs = std::filesystem;
        const fs::path joined = temp.path() / "assets";
        fs::create_directories(joined);
        fs::copy(game / "resources", joined / "resources", fs::copy_options::recursive);
        // Copied second and with overwriting, so a test panel replaces a game resource of the same
        // name.
        fs::copy(fs::path(NURUFARM_TEST_DATA) / "resources", joined / "resources",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return joined;
    }

    void kinds(const std::vector<Sys_Mascot>& rows) {
        std::string error;
        EXPECT_TRUE(LocalTables(earth_sql::database()).setSQLite_SysMascotList(rows, true, error)) << error;
    }
    // Needs a non-empty list, and the reference ends when pubMemberMascot is assigned anew.
    Member_Mascot& creature() { return earth_sql::pubMemberMascot.front(); }

    // The farm around the creature, then the creature from its layout file, started.
    void build() {
        // The surroundings are made before spawn(), whose first step already runs the creature
        // among them.
        engine::GameObject* hub = engine::GameObject::create("Game_manager");
        manager = hub->addComponent<Manager>();
        gauge = engine::GameObject::create("earth_info")->addComponent<Gauge>();
        field = engine::GameObject::create("notian_dry");
        engine::GameObject* centre = engine::GameObject::create("earth_pos");
        look = centre->addComponent<earth_5_look>();
        look->goback = true;
        engine::GameObject* cam = engine::GameObject::create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform()->setPosition({0, 2, -17});
        cam->addComponent<engine::Camera>();
        spawn();
    }
    // The creature alone, as a new scene start makes it.
    void spawn() {
        auto prefab = engine::Resources::load<engine::Prefab>("farm/creature");
        // A failed assertion leaves only spawn(), not the test that called it, and ai then stays
        // as it was.
        ASSERT_TRUE(prefab);
        root = engine::instantiate(*prefab);
        ASSERT_TRUE(root);
        // One step lets the new components start before a test reads ai.
        eng.step();
        ai = engine::GameObject::find("s_elf")->getComponent<s_elf_AI>();
        ASSERT_TRUE(ai);
    }
    // The creature's objects gone, as when the scene is left.
    void leave() {
        // Does nothing when the creature is already gone. Afterwards ai and root are to be read
        // only once spawn() has run again.
        if (engine::GameObject* g = engine::GameObject::find("creature(Clone)")) eng.destroyImmediate(g);
        ai = nullptr;
    }

    // Device and engine time moved on together, one frame of `seconds`.
    void play(int frames, double seconds = engine::Engine::kFrameSeconds) {
        for (int i = 0; i < frames; ++i) {
            // The device clock moves before the step, so code in that frame reads the new time.
            // With 3600 seconds, one frame is a whole hour long and not many short ones.
            eng.manualDeviceClock()->advance(seconds);
            eng.step(1, seconds);
        }
    }
    // Keeps the current date and sets the seconds to 0, so it can also turn the clock back. Engine
    // time does not move.
    void setTime(int hour, int minute = 0) {
        const DateTime now = HubContext::now();
        eng.manualDeviceClock()->set(engine::DateTime::fromParts(now.year(), now.month(), now.day(), hour, minute, 0));
    }
    // Counts from the midnight of the clock's current day: on 3 June, at(1, 6, 30) is 4 June 06:30
    // and at(-1, 23) is 2 June 23:00. The same arguments give another date once the clock has
    // passed midnight.
    static DateTime at(int dayOffset, int hour, int minute = 0) {
        const DateTime now = HubContext::now().date();
        return now + std::chrono::hours(24 * dayOffset + hour) + std::chrono::minutes(minute);
    }
    // Gives a default record when nothing is saved; storedExists() tells that case from a saved
    // one.
    static LocalInfo stored() {
        LocalInfo info;
        const auto text = platform::Services::current().saveStore.load(LocalInfo::kSaveEntry);
        if (text) LocalInfo::fromJson(*text, info);
        return info;
    }
    static bool storedExists() {
        return platform::Services::current().saveStore.load(LocalInfo::kSaveEntry).has_value();
    }

    static engine::GameObject* object(const char* name) { return engine::GameObject::find(name); }
    static engine::Vector3 positionOf(const char* name) { return object(name)->transform()->position(); }
    // Null both for a missing object and for one without a sprite, whereas positionOf() needs the
    // object to exist.
    static engine::SpriteRenderer* sprite(const char* name) {
        engine::GameObject* g = object(name);
        return g ? g->getComponent<engine::SpriteRenderer>() : nullptr;
    }
    // Looks only under RestPos(Club), which has to exist, so a sprite of the same name elsewhere
    // is not taken.
    static engine::SpriteRenderer* restSprite(const char* name) {
        engine::Transform* t = object("RestPos(Club)")->transform()->find(name);
        return t ? t->gameObject()->getComponent<engine::SpriteRenderer>() : nullptr;
    }
    engine::SpriteRenderer* plain() { return sprite("elf_v7_3d"); }
    // Sorted names of the rest sprites now shown.
    static std::vector<std::string> shownRestSprites() {
        std::vector<std::string> shown;
        for (engine::Transform* child : object("RestPos(Club)")->transform()->children())
            if (auto* s = child->gameObject()->getComponent<engine::SpriteRenderer>(); s && s->enabled())
                shown.push_back(child->gameObject()->name());
        return shown;
    }

    // The order of these members matters: assetsFor() writes into temp and the engine is built
    // from assets. Destruction runs the other way, so the folder outlives the engine.
    TempFolder temp;
    RecordingLink link;
    std::filesystem::path assets;
    engine::Engine eng;
    Manager* manager = nullptr;
    Gauge* gauge = nullptr;
    earth_5_look* look = nullptr;
    engine::GameObject* field = nullptr;
    engine::GameObject* root = nullptr;
    s_elf_AI* ai = nullptr;
};

}  // namespace creaturetest
