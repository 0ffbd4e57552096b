#pragma once
// What the frame benchmarks of whole scenes share: an engine on the manual clocks (the device
// clock at 2026-12-20 09:00) with the repository's assets, the rendered pictures, the generator
// seeded and every component registered, drawing headless into an off-screen surface of the
// asked size (no drawing when the width is 0); the statics reset before and after it. A scene
// benchmark builds its world on `engine` and measures its `frame()` with `measureFrames`.
#include <benchmark/benchmark.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "engine/Engine.h"
#include "engine/backend/SdlPainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Text.h"
#include "tests/support/Statics.h"

namespace benchsupport {

inline void check(bool ok, const std::string& error) {
    if (!ok) throw std::runtime_error(error);
}

// What a scene needs beyond the engine.
struct Setup {
    // Runs once the statics are reset, before the engine is made (device services, files).
    std::function<void()> before;
    // The layers' ports filled as at start-up.
    bool linkLayers = false;
};

struct HeadlessGame {
    std::unique_ptr<engine::SdlPainter> painter;
    std::shared_ptr<engine::Font> font;
    std::unique_ptr<engine::Engine> engine;

    HeadlessGame(int width, int height, const Setup& setup = Setup()) {
        testsupport::resetAllStatics();
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        if (setup.before) setup.before();
        engine::EngineOptions options;
        options.seed = 7;
        options.assetsRoot = NURUFARM_SOURCE_DIR "/assets";
        options.picturesRoot = NURUFARM_PICTURES_DIR;
        options.engineClock = std::make_unique<engine::ManualEngineClock>();
        options.deviceClock = std::make_unique<engine::ManualDeviceClock>(engine::DateTime::fromParts(2026, 12, 20, 9));
        engine = std::make_unique<engine::Engine>(std::move(options));
        app::registerAllComponents(engine->registry());
        if (setup.linkLayers) app::linkLayers();
        if (width > 0) {
            engine::Screen::setSize(width, height);
            painter = engine::SdlPainter::offscreen(width, height);
            font = engine::Font::open(engine::Font::defaultPath);
            engine::Text::setDefaultFont(font);
            engine->addSystem(std::make_unique<engine::DrawSystem>(*painter, font));
        }
    }
    ~HeadlessGame() {
        for (engine::GameObject* root : engine->rootObjects()) engine->destroyImmediate(root);
        engine.reset();  // its draw system holds textures of the painter
        testsupport::resetAllStatics();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
};

// Builds `Scene` from the size (a set-up that fails throws) and measures its frames.
template <class Scene> void measureFrames(benchmark::State& state, int width, int height) {
    try {
        Scene scene(width, height);
        for (auto _ : state) scene.frame();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace benchsupport
