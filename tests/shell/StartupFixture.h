#pragma once
// A headless world for the start-up scenes: manual clocks, the game's own assets and build
// list, every component of the game registered, and the outside services on a fresh folder.
#include <gtest/gtest.h>

#include <memory>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "engine/Engine.h"
#include "engine/core/SceneManager.h"
#include "model/user_temp_Info.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"
#include "state/link/earth_sql_link.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ShippedSettings.h"
#include "ui/save_last_ui.h"

namespace startuptest {

inline engine::EngineOptions manualOptions() {
    return testsupport::manualOptions(11, engine::DateTime::fromParts(2024, 3, 1, 8, 0, 0),
                                      NURUFARM_SOURCE_DIR "/assets");
}

class StartupFixture : public testsupport::CleanWorld {
protected:
    StartupFixture() {
        install(baseSettings());
        app::registerAllComponents(eng.registry());
        app::linkLayers();
        eng.scenes().readBuildList();
    }

    // The shipped settings (their key opens the packaged database) on this test's folders; no
    // server listens at their address, so a connection a scene starts fails instead of finding one.
    platform::Settings baseSettings() {
        platform::Settings settings = testsupport::shippedSettings(temp.path() / "data");
        for (const char* role : {"production", "review", "development"})
            settings.set(std::string("game_server_") + role, "127.0.0.1:1");
        return settings;
    }
    void install(const platform::Settings& settings) {
        platform::Services::install(std::make_unique<platform::Services>(settings));
    }
    platform::Services& services() { return platform::Services::current(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.step();
    }
    // True once the scene is active, or when its load was asked for while the scene's own
    // file has not come yet (the load then fails naming that file).
    bool startedLoading(const std::string& name) {
        if (scene() == name) return true;
        const auto& error = eng.scenes().lastError();
        return error && error->describe().find(name + ".json") != std::string::npos;
    }
    const std::string& scene() { return eng.scenes().activeSceneName(); }

    TempFolder temp;
    engine::Engine eng{manualOptions()};
};

}  // namespace startuptest
