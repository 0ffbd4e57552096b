#pragma once
// A headless farm for the plot components: manual clocks and generator, a fresh keyed
// database with the test's seed catalogue, the hub's lists for one farm, stand-ins for the
// components of other folders ("Game_manager"'s hub and practice flag, the "earth_info"
// gauge, the scene message box, the creature), the crop templates and nine plot objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/InterfaceComponents.h"
#include "engine/MotionComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/draw/SpriteRenderer.h"
#include "farm/FarmComponents.h"
#include "farm/crop_info.h"
#include "farm/img_club.h"
#include "farm/notian_info.h"
#include "model/LocalSchema.h"
#include "model/LocalTables.h"
#include "model/Member_Farm.h"
#include "model/Sys_Seed.h"
#include "platform/services/Services.h"
#include "shell/ports/teachYouPort.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/Unlinked.h"
#include "state/earth_sql.h"
#include "state/earth_sql_upload.h"
#include "state/ports/earth_info_conPort.h"
#include "state/ports/s_elf_AIPort.h"
#include "state/ports/ui_message_managerPort.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/FarmPlayer.h"
#include "tests/support/KeyedDatabase.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestGuid.h"
#include "ui/ports/print_EtcPort.h"

namespace farmtest {

using testsupport::guid;

using testsupport::kFarm;
using testsupport::kMember;
// The same text ids key the two catalogue rows made in the constructor, so a test can refer to a
// seed by them.
inline const char* kMelon = "c6618d79-94c8-510f-bcaf-e7ade4e8ec1e";
inline const char* kTomato = "4be3e567-b94e-5d27-9717-6f4db545c36f";

// Counts uploads by kind.
struct RecordingLink : Unlinked {
    // Counts calls, not seeds: one upload of several rows adds 1.
    int seedUploads = 0;
    void WriteMemberSeed(const std::vector<Member_Seed>&) override { ++seedUploads; }
};

// "Game_manager": the hub's sound switch and the practice flag.
struct Manager : engine::Component, print_EtcPort, teachYouPort {
    // Answers both SoundEffect() and Sound_effect(), so clearing it switches off the two ports
    // together.
    bool sound = true;
    float practice = 1;
    bool SoundEffect() const override { return sound; }
    bool Sound_effect() const override { return sound; }
    float exe() const override { return practice; }
};

// "earth_info": the shown water and fertiliser.
struct Gauge : engine::Component, earth_info_conPort {
    // Tests may change these directly. water feeds both real_water() and water_value(), so the two
    // can't disagree, and reduce_water() stays 0.
    float water = 80, muck = 80;
    // Goes up with each update_info() call, which lets a test see that a plot asked the gauge to
    // redraw.
    int refreshes = 0;
    float real_water() const override { return water; }
    float real_muck() const override { return muck; }
    float water_value() const override { return water; }
    float reduce_water() const override { return 0; }
    void update_info() override { ++refreshes; }
};

// Fields not set here keep the defaults of Sys_Seed. The chance argument goes into ss_bug_count;
// the fixture's melon has 0 and its tomato 100.
inline Sys_Seed seedRow(const char* id, const char* code, const char* name, int grow, int harvest, int wither,
                        int fruit, int chance = 0) {
    Sys_Seed s;
    s.gu_id = guid(id);
    s.ss_code = code;
    s.ss_name = name;
    s.ss_grow_length = grow;
    s.ss_harvest_length = harvest;
    s.ss_wither_length = wither;
    s.ss_harvest_count = fruit;
    s.ss_bug_count = chance;
    return s;
}

class FarmTest : public testsupport::CleanWorld {
protected:
    // The order matters: the database must exist before catalogue() writes to it, and the
    // component types are registered before the scene objects are made. The engine member is
    // already built when this body runs.
    FarmTest() {
        testsupport::installKeyedDatabase(temp.path() / "data");
        HubContext::setLink(&link);
        catalogue({seedRow(kMelon, "Seed_Watermelon", "西瓜", 60, 60, 60, 6, 0),
                   seedRow(kTomato, "Seed_Tomato", "番茄", 30, 30, 30, 4, 100)});
        testsupport::FarmPlayer().creature(Member_Mascot()).enter();
        engine::registerCoreComponents(engine.registry());
        engine::registerInterfaceComponents(engine.registry());
        engine::registerMotionComponents(engine.registry());
        farm::registerFarmComponents(engine.registry());
        audio = engine::AudioSystem::of(engine).headless();

        manager = engine::GameObject::create("Game_manager")->addComponent<Manager>();
        gauge = engine::GameObject::create("earth_info")->addComponent<Gauge>();
        templates();
    }
    // HubContext was given the address of a member, so it must let go of it here, before the
    // members are destroyed.
    ~FarmTest() override { HubContext::setLink(nullptr); }

    // Static because it supplies the initializer of the engine member, which runs before the
    // constructor body.
    static engine::EngineOptions options() {
        return testsupport::manualOptions(42, engine::DateTime::fromParts(2024, 5, 1, 8, 0, 0), NURUFARM_TEST_DATA);
    }

    void catalogue(const std::vector<Sys_Seed>& seeds) {
        LocalTables tables(earth_sql::database());
        std::string error;
        EXPECT_TRUE(tables.setSQLite_SysSeedList(seeds, true, error)) << error;
        // Drops the seed list held in memory, so that a test calling catalogue() again isn't
        // answered from the earlier rows.
        earth_sql::sys_Seeds.reset();
    }

    // The template holder with the seedling (element 0) and the stage object (element 3) of
    // the first list, and a seedling of its own for the tomato.
    void templates() {
        engine::GameObject* holder = engine::GameObject::create("img_club");
        club = holder->addComponent<img_club>();
        // Each template is switched off once its parts are in place, so it stays out of the
        // running scene, and its audio source won't play by itself.
        auto sprite = [&](const std::string& name) {
            engine::GameObject* g = engine::GameObject::create(name, holder->transform());
            g->addComponent<engine::SpriteRenderer>();
            g->addComponent<engine::AudioSource>()->playOnAwake = false;
            g->addComponent<crop_info>();
            g->setActive(false);
            return engine::Ref<engine::GameObject>(g);
        };
        club->Watermelon = {sprite("obj_watermelon_1"), sprite("obj_watermelon_2"), sprite("obj_watermelon_3"),
                            sprite("obj_watermelon_4")};
        // Only element 0 exists here, so the tomato has no later stage objects of its own.
        club->Tomato = {sprite("obj_tomato_1")};
    }

    // A plot "earth_n": its collider child, a second fixed child, the plot component with its
    // own sprite and audio source.
    notian_info* plot(int n) {
        engine::GameObject* g = engine::GameObject::create("earth_" + std::to_string(n));
        // Plots stand one unit apart along x, so no two share a position.
        g->transform()->setPosition({static_cast<float>(n), 0, 0});
        engine::GameObject* collider = engine::GameObject::create(std::to_string(n), g->transform());
        collider->setTag("notian");
        engine::GameObject::create("shadow", g->transform());
        g->addComponent<engine::SpriteRenderer>();
        auto* source = g->addComponent<engine::AudioSource>();
        source->playOnAwake = false;
        // Added last, when the children, the sprite and the audio source it works with are already
        // there.
        auto* info = g->addComponent<notian_info>();
        // Its last part is the name growSounds() counts; change the two together.
        info->crop_sound = "sound/grow";
        return info;
    }

    // A planted row of the current farm, planted `minutesAgo` before now.
    Member_Farm_Land& row(int n, const std::string& seed, double minutesAgo, int grow, int harvest, int wither,
                          int fruit) {
        Member_Farm_Land land;
        // n must be a single digit: it completes the twelve digits of the last group.
        land.gu_id = guid("bbbbbbbb-0000-0000-0000-00000000000" + std::to_string(n));
        land.mf_gu_id = guid(kFarm);
        land.mfl_no = n;
        land.mfl_seed_code = seed;
        land.mfl_seed_name = seed;
        // The four times form a chain. A row planted 70 minutes ago with lengths of 60, 60 and 60
        // started at -70, ripened at -10, stays ripe until +50 and withers at +110 minutes from
        // now.
        land.mfl_start_time = at(-minutesAgo * 60);
        land.mfl_end_time = at((grow - minutesAgo) * 60);
        land.mfl_harvest_time = at((grow + harvest - minutesAgo) * 60);
        land.mfl_wither_time = at((grow + harvest + wither - minutesAgo) * 60);
        land.mfl_harvest_count = fruit;
        earth_sql::pubMemberFarmLand.push_back(land);
        // Refers to the stored row, so a test can adjust it in place. Finish with it before
        // calling row() again, which appends to the same list.
        return earth_sql::pubMemberFarmLand.back();
    }

    DateTime now() const { return HubContext::now(); }
    // Negative seconds give a time in the past. The result is fixed when computed and does not
    // move with advance().
    DateTime at(double secondsFromNow) const { return DeviceTime::addSeconds(now(), secondsFromNow); }
    // Moves the device clock without running a frame, so components notice the new time only when
    // the engine is stepped.
    void advance(double seconds) { engine.manualDeviceClock()->advance(seconds); }

    // The picture path of the plot's crop object ("" without one).
    static std::string picture(const notian_info& plot) {
        // A plot without a crop, a crop without a renderer and a renderer without a sprite all
        // give the empty string.
        engine::GameObject* crop = plot.crop.get();
        auto* renderer = crop ? crop->getComponent<engine::SpriteRenderer>() : nullptr;
        return renderer && renderer->sprite ? renderer->sprite->path : std::string();
    }
    int growSounds() const { return audio->plays("grow"); }

    // Declared before the engine and so destroyed after it: the database folder outlasts
    // everything the engine owns.
    TempFolder temp;
    // Shares its name with the namespace. Lookup before :: ignores variables, so
    // engine::GameObject still works inside this class.
    engine::Engine engine{options()};
    engine::HeadlessAudio* audio = nullptr;
    RecordingLink link;
    // These pointers don't own anything; the components belong to scene objects and are valid only
    // while those live.
    Manager* manager = nullptr;
    Gauge* gauge = nullptr;
    img_club* club = nullptr;
};

}  // namespace farmtest
