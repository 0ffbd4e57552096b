#pragma once
// A headless world for the shell: manual clocks, a seeded generator, a fresh data folder,
// the game's own assets and every component of the game registered, so that scenes load as
// the app loads them.
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"
#include "state/link/earth_sql_link.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/ShippedSettings.h"
#include "ui/save_last_ui.h"

namespace shelltest {

inline engine::EngineOptions manualOptions() {
    return testsupport::manualOptions(11, engine::DateTime::fromParts(2024, 3, 1, 8, 0, 0),
                                      NURUFARM_SOURCE_DIR "/assets");
}

class ShellFixture : public testsupport::CleanWorld {
protected:
    // `configure` may change the settings before the services are installed.
    explicit ShellFixture(const std::function<void(platform::Settings&)>& configure = {}) {
        std::filesystem::create_directories(temp.path() / "data");
        platform::Settings settings = testsupport::shippedSettings(temp.path() / "data");
        if (configure) configure(settings);
        platform::Services::install(std::make_unique<platform::Services>(settings));
        app::registerAllComponents(eng.registry());
        app::linkLayers();
    }
    ~ShellFixture() override {
        for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
    }

    // Loads a scene by name at once; fails the test with the loader's message otherwise.
    void loadScene(const std::string& name) {
        ASSERT_TRUE(eng.scenes().loadNow(name))
            << (eng.scenes().lastError() ? eng.scenes().lastError()->describe() : std::string("no error kept"));
    }

    TempFolder temp;
    engine::Engine eng{manualOptions()};
};

}  // namespace shelltest
