#pragma once
// A headless farm scene for the heads-up display: the hub's rules fixture (manual clocks,
// seeded generator, keyed catalogue, recording link) with every component registered, a main
// canvas and the sound objects the pieces look for.
#include <string>

#include "app/LinkLayers.h"
#include "engine/InterfaceComponents.h"
#include "engine/MotionComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CoreComponents.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "farm/FarmComponents.h"
#include "tests/state/RulesFixture.h"
#include "ui/UiComponents.h"
#include "ui/save_last_ui.h"

namespace hudtest {

class HudTest : public rulestest::RulesTest {
protected:
    HudTest() {
        engine::registerCoreComponents(engine.registry());
        engine::registerInterfaceComponents(engine.registry());
        engine::registerMotionComponents(engine.registry());
        ui::registerUiComponents(engine.registry());
        farm::registerFarmComponents(engine.registry());
        app::linkLayers();
        engine.addSystem(std::make_unique<engine::InputSystem>());
        mainCanvas = engine::GameObject::createRect("main_canvas");
        mainCanvas->addComponent<engine::Canvas>();
    }
    engine::GameObject* object(const std::string& name, engine::Vector3 position = {}) {
        engine::GameObject* g = engine::GameObject::create(name);
        g->transform()->setPosition(position);
        return g;
    }
    engine::AudioSource* sound(const std::string& name, engine::GameObject* on = nullptr) {
        engine::GameObject* g = on ? on : engine::GameObject::create(name);
        auto* source = g->addComponent<engine::AudioSource>();
        source->playOnAwake = false;
        return source;
    }
    // Frames of 1/60 s.
    void frames(int n) { engine.step(n); }

    engine::GameObject* mainCanvas = nullptr;
};

}  // namespace hudtest
