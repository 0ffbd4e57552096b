// One frame of the farm map "tpe_1" as the game runs it: the scene loaded from its files with
// every component registered, the hub filled from the packaged database and a returning
// player's records (creature, farm, nine growing plots), then stepped at 1/60 s on the manual
// clocks, its sprites drawn from the rendered pictures and its music played through SDL's
// mixer from the rendered sounds (into SDL's disk driver writing to /dev/null unless another
// driver is asked for). Measured with the headless draw into an
// off-screen surface of the game's size (720 x 1280) and of a quarter of it, and without drawing.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/HeadlessGame.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudio.h"
#include "engine/draw/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "farm/notian_info.h"
#include "model/Es2_savelist.h"
#include "model/LocalTables.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Mascot.h"
#include "model/SQLiteFile.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/link/earth_sql_link.h"
#include "tests/support/FarmPlayer.h"
#include "tests/support/ShippedSettings.h"

namespace {

Guid numbered(const char* head, int n) {
    Guid g;
    Guid::parse(std::string(head) + "-0000-0000-0000-0000000000" + (n < 10 ? "0" : "") + std::to_string(n), g);
    return g;
}

using benchsupport::check;

// The player's lists in the hub and their rows in the local database, as the loading scene
// leaves them after a download.
void storePlayer() {
    const DateTime now = HubContext::now();
    Member_Mascot creature;
    creature.gu_id = numbered("44444444", 1);
    creature.mm_code = "m001";
    creature.mm_capacity = 50;
    Decimal::parse("90", creature.mm_hp);
    Decimal::parse("60", creature.mm_intimate);
    testsupport::FarmPlayer player;
    player.soil(80, 80).chargedNow().creature(creature);
    const Member_Farm farm = player.farmRecord();
    // Nine crops of every fruit at different points of their growth, none ripe for hours.
    const char* const seeds[] = {"Seed_Watermelon", "Seed_Pineapple", "Seed_Banana", "Seed_Guava",     "Seed_Mango",
                                 "Seed_Tomato",     "Seed_Oranges",   "Seed_Orange", "Seed_Watermelon"};
    std::vector<Member_Farm_Land> plots;
    for (int n = 1; n <= 9; ++n) {
        Member_Farm_Land land;
        land.gu_id = numbered("bbbbbbbb", n);
        land.mf_gu_id = farm.gu_id;
        land.mfl_no = n;
        land.mfl_seed_code = seeds[n - 1];
        land.mfl_seed_name = "作物";
        land.mfl_start_time = now - std::chrono::hours(n);
        land.mfl_end_time = now + std::chrono::hours(12 - n);
        land.mfl_harvest_time = land.mfl_end_time + std::chrono::hours(4);
        land.mfl_wither_time = land.mfl_harvest_time + std::chrono::hours(8);
        land.mfl_harvest_count = 12;
        land.mfl_dry_time = now;
        plots.push_back(land);
    }
    std::string error;
    check(earth_sql::database().open(error), error);
    LocalTables tables(earth_sql::database());
    check(tables.setSQLite_MemberMascotList({player.creatureRecord()}, true, error), error);
    check(tables.setSQLite_MemberFarmList({farm}, true, error), error);
    check(tables.setSQLite_MemberFarmLandList(plots, true, error), error);
    earth_sql::pubMemberMascot = {creature};
    earth_sql::pubMemberFarm = {farm};
    earth_sql::pubMemberFarmLand = std::move(plots);
}

// The loading scene's first copy of the packaged database, in a data folder of its own.
void installDevice() {
    const auto folder = std::filesystem::temp_directory_path() / "nurufarm-bench-farm-frame";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::Settings settings = testsupport::shippedSettings(folder.string());
    platform::Services::install(std::make_unique<platform::Services>(settings));
    std::filesystem::copy_file(std::string(NURUFARM_SOURCE_DIR "/assets/") + SQLiteFile::kFileName,
                               earth_sql::getSQLitePath());
}

struct FarmScene : benchsupport::HeadlessGame {
    FarmScene(int width, int height) : HeadlessGame(width, height, {installDevice, true}) {
        auto* link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        Member_DataInfo& member = link->CurrentMemberData;
        member.gu_id = numbered("11111111", 1);
        member.mbr_id = "NF000001";
        member.mbr_alias = "老農夫";
        member.mbr_sys_img = "A0";
        member.mbr_new_player = 1;
        Es2_savelist record;
        record.CurrentLoginState = 1;
        record.QELtoken = "bench-gu";
        check(record.save(platform::Services::current().saveStore), "cannot save the app record");
        storePlayer();
        playSounds();

        check(engine->scenes().loadNow("tpe_1"), "cannot load tpe_1");
        // Past the first refresh, with every crop object made and its stage reached.
        for (int i = 0; i < 120; ++i) frame();
        int growing = 0;
        for (int n = 1; n <= 9; ++n)
            if (engine::GameObject* plot = engine::GameObject::find("earth_" + std::to_string(n)))
                if (auto* info = plot->getComponent<notian_info>()) growing += info->crop_status >= 1 && info->OK;
        check(growing == 9, "only " + std::to_string(growing) + " of the nine plots are growing");
        engine::Camera* camera = engine::Camera::main();
        auto* music = camera ? camera->getComponent<engine::AudioSource>() : nullptr;
        check(music && music->isPlaying() && music->currentClip() && !music->currentClip()->silent(),
              "the farm's music is not playing");
    }
    void playSounds() {
        ::setenv("SDL_AUDIODRIVER", "disk", 0);
        ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
        const engine::Resources& r = engine->resources();
        engine->resources() = engine::Resources(r.assetsRoot(), r.picturesRoot(), NURUFARM_SOUNDS_DIR);
        auto audio = std::make_unique<engine::SdlAudio>();
        check(audio->open(), "no sound device");
        engine::AudioSystem::of(*engine).setBackend(std::move(audio));
    }
    void frame() {
        engine->manualDeviceClock()->advance(1.0 / 60);
        engine->step(1, 1.0 / 60);
    }
};

void FarmFrame(benchmark::State& state, int width, int height) {
    benchsupport::measureFrames<FarmScene>(state, width, height);
}

}  // namespace

BENCHMARK_CAPTURE(FarmFrame, update_and_draw_720x1280, 720, 1280)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FarmFrame, update_and_draw_360x640, 360, 640)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FarmFrame, update_only, 0, 0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
