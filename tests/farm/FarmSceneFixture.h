#pragma once
// The map "tpe_1" loaded from its files over the packaged database, on a phone whose touches
// go through the interface's events, with a crop growing on plot 1, ripe tomatoes on the
// middle row and five tomato seeds in the player's stock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "farm/notian_info.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Mascot.h"
#include "model/Member_Seed.h"
#include "model/SQLiteFile.h"
#include "model/Sys_Seed.h"
#include "platform/services/Services.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/link/earth_sql_link.h"
#include "tests/farm/FarmFixture.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/FarmPlayer.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ShippedSettings.h"
#include "ui/save_last_ui.h"

namespace farmtest {

class FarmSceneTest : public testsupport::CleanWorld {
protected:
    FarmSceneTest() {
        platform::Settings settings = testsupport::shippedSettings(temp.path() / "data");
        platform::Services::install(std::make_unique<platform::Services>(settings));
        platform::Services::current().device.setPlatformKind(platform::PlatformKind::Android);
        std::filesystem::create_directories(temp.path() / "data");
        std::filesystem::copy_file(std::string(NURUFARM_SOURCE_DIR "/assets/") + SQLiteFile::kFileName,
                                   earth_sql::getSQLitePath());
        app::registerAllComponents(eng.registry());
        app::linkLayers();
        eng.addSystem(std::make_unique<engine::InputSystem>());

        // A living creature: the farm scene's creature runs its needs decay from the start.
        Member_Mascot creature;
        creature.mm_capacity = 50;
        creature.mm_hp = Decimal::fromInt(100);
        creature.mm_str = Decimal::fromInt(80);
        creature.add_time = HubContext::now();
        creature.mm_update = HubContext::now();
        testsupport::FarmPlayer().soil(80, 80).chargedNow().unknown().creature(creature).enter();
        std::vector<Sys_Seed> seeds;
        EXPECT_TRUE(HubContext::sysSeeds(seeds));
        for (const Sys_Seed& seed : seeds)
            if (seed.ss_code == "Seed_Tomato") {
                Member_Seed stock;
                stock.ss_gu_id = seed.gu_id;
                stock.ms_count = 5;
                earth_sql::pubMemberSeeds->push_back(stock);
            }
        for (int n : {1, 4, 5, 6}) {
            const double ago = n == 1 ? 10 : 70;  // minutes; ripe after 60
            Member_Farm_Land land;
            land.mf_gu_id = guid(kFarm);
            land.mfl_no = n;
            land.mfl_seed_code = "Seed_Tomato";
            land.mfl_seed_name = "番茄";
            land.mfl_start_time = DeviceTime::addMinutes(HubContext::now(), -ago);
            land.mfl_end_time = DeviceTime::addMinutes(land.mfl_start_time, 60);
            land.mfl_harvest_time = DeviceTime::addMinutes(land.mfl_end_time, 60);
            land.mfl_wither_time = DeviceTime::addMinutes(land.mfl_harvest_time, 60);
            land.mfl_harvest_count = 8;
            land.mfl_dry_time = HubContext::now();
            earth_sql::pubMemberFarmLand.push_back(land);
        }
    }
    ~FarmSceneTest() override {
        for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
    }

    static engine::EngineOptions options() {
        return testsupport::manualOptions(3, engine::DateTime::fromParts(2024, 6, 1, 9, 0, 0),
                                          NURUFARM_SOURCE_DIR "/assets");
    }
    static notian_info* plotInfo(int n) {
        engine::GameObject* g = engine::GameObject::find("earth_" + std::to_string(n));
        return g ? g->getComponent<notian_info>() : nullptr;
    }
    // Finger 0 at that pixel (origin bottom-left) for one frame.
    void finger(engine::Vector2 at) {
        engine::Input::setPointers({{0, at}});
        eng.step(1);
    }
    // The screen pixel of a point of the field.
    static engine::Vector2 onScreen(engine::Vector3 world) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(world);
        return {s.x, s.y};
    }

    void load() {
        ASSERT_TRUE(eng.scenes().loadNow("tpe_1"))
            << (eng.scenes().lastError() ? eng.scenes().lastError()->describe() : std::string());
        HubContext::member().mbr_new_player = 1;
        eng.step(30);  // the plots settle, the tray slides out
        // A player without a creature in the local database meets the new one first.
        if (engine::GameObject* ok = engine::GameObject::find("UI_NewNubuTip(Clone)/ok")) {
            ok->getComponent<engine::Button>()->press();
            eng.step(90);
        }
    }
    static int stock() {
        int count = 0;
        for (const Member_Seed& s : *earth_sql::pubMemberSeeds) count += s.ms_count;
        return count;
    }

    TempFolder temp;
    engine::Engine eng{options()};
};

}  // namespace farmtest
