#pragma once
// A headless world for the start-up scenes: manual clocks, the game's own assets and build
// list, every component the scenes use registered, and the outside services on a fresh folder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/CoreComponents.h"
#include "engine/Engine.h"
#include "engine/InterfaceComponents.h"
#include "engine/MotionComponents.h"
#include "engine/SceneManager.h"
#include "net/NetComponents.h"
#include "platform/Services.h"
#include "shell/ShellComponents.h"
#include "state/earth_sql.h"
#include "tests/support/TempFolder.h"
#include "ui/UiComponents.h"
#include "ui/save_last_ui.h"

namespace startuptest {

inline engine::EngineOptions manualOptions() {
    engine::EngineOptions o;
    o.seed = 11;
    o.assetsRoot = NURUFARM_SOURCE_DIR "/assets";
    o.engineClock = std::make_unique<engine::ManualEngineClock>();
    o.deviceClock = std::make_unique<engine::ManualDeviceClock>(engine::DateTime::fromParts(2024, 3, 1, 8, 0, 0));
    return o;
}

class StartupFixture : public ::testing::Test {
protected:
    StartupFixture() {
        platform::Settings settings;
        settings.set("data_dir", (temp.path() / "data").string());
        settings.set("asset_dir", NURUFARM_SOURCE_DIR "/assets");
        platform::Services::install(std::make_unique<platform::Services>(settings));
        earth_sql::reset();
        save_last_ui::reset();
        engine::registerCoreComponents(eng.registry());
        engine::registerInterfaceComponents(eng.registry());
        engine::registerMotionComponents(eng.registry());
        registerNetComponents(eng.registry());
        ui::registerUiComponents(eng.registry());
        shell::registerShellComponents(eng.registry());
        ui::linkToStateHub();
        eng.scenes().readBuildList();
    }
    ~StartupFixture() override { platform::Services::reset(); }

    platform::Services& services() { return platform::Services::current(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.step();
    }
    const std::string& scene() { return eng.scenes().activeSceneName(); }

    TempFolder temp;
    engine::Engine eng{manualOptions()};
};

}  // namespace startuptest
