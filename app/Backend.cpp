/*
 * Builds the painter, the font, the input chain and the draw system in that order, as the later
 * pieces hold on to the earlier ones. The Backend owns the painter and the font, while the engine
 * takes the input and draw systems, so pointers run between the two owners and the Backend must
 * outlive the engine's draw system. When the painter or the script cannot be had, the function
 * returns before it changes the engine.
 */
#include "app/Backend.h"

#include <filesystem>

#include "app/Options.h"
#include "app/ShiftedDeviceClock.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudio.h"
#include "engine/backend/SdlEventSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"

namespace app {

std::unique_ptr<Backend> startBackend(const Options& options, const std::string& fontPath, engine::Engine& engine,
                                      std::string& error) {
    auto backend = std::make_unique<Backend>();
    backend->painter = options.headless ? engine::SdlPainter::offscreen(options.width, options.height)
                                        : engine::SdlPainter::window("努嚕農場", options.width, options.height);
    if (!backend->painter) {
        error = options.headless ? "cannot make the off-screen surface" : "cannot open the window";
        return nullptr;
    }
    // Must exist before the first call of drawn(): the screenshot hook below would otherwise hold
    // the bare painter and save a picture that nothing has painted.
    if (options.headless) backend->onDemand = std::make_unique<OnDemandPainter>(*backend->painter);
#if NURUFARM_DEVELOPER
    if (!options.headless) backend->painter->reportDrawCalls([] { return engine::Time::unscaledTime(); });
#endif
    backend->font = engine::Font::open(fontPath);
    // Not fatal: the run goes on with a null font.
    if (!backend->font) engine::Log::error("No font at ", fontPath, ": texts are not drawn");
    engine::Text::setDefaultFont(backend->font);

    std::unique_ptr<engine::InputSource> source;
    if (!options.script.empty()) {
        auto script = std::make_unique<engine::ScriptedInput>();
        if (!script->loadFile(options.script, error)) return nullptr;
        // Taken before the move into `source`; it stays null without --script.
        backend->script = script.get();
        script->setRealPointer(options.realPointer);
        // A script's picture "name" goes beside the --screenshot file as <file>-name.png.
        engine::Painter* painter = &backend->drawn();
        // The hook runs in later frames, so it copies the path and holds a pointer to the painter,
        // which stays put on the heap when `backend` is returned.
        script->setScreenshotHook([painter, file = std::filesystem::path(options.screenshot)](const std::string& name) {
            if (file.empty()) {
                engine::Log::error("a screenshot step needs --screenshot FILE");
                return false;
            }
            // With --screenshot out/run.png and the name "farm", this gives out/run-farm.png.
            const std::filesystem::path shot =
                file.parent_path() / (file.stem().string() + "-" + name + file.extension().string());
            return painter->savePng(shot.string());
        });
#if NURUFARM_DEVELOPER
        auto clock = std::make_unique<ShiftedDeviceClock>();
        ShiftedDeviceClock* shifted = clock.get();
        engine.setDeviceClock(std::move(clock));
        script->setClockHook([shifted](double seconds) {
            shifted->advance(seconds);
            return true;
        });
        script->setSeedHook([&engine, shifted](std::uint32_t seed) {
            engine.reseed(seed);
            shifted->followFrames(engine);
            return true;
        });
#endif
        source = std::move(script);
    }
    if (!options.headless) {
        // The old `source`, null without --script, is moved into the window's event source before
        // that takes its place, so both kinds of input pass through one object.
        source = std::make_unique<engine::SdlEventSource>(*backend->painter, std::move(source));
        engine::AudioSystem::of(engine).setBackend(std::make_unique<engine::SdlAudio>());
    }
    engine.addSystem(std::make_unique<engine::InputSystem>(std::move(source)));
    auto draw = std::make_unique<engine::DrawSystem>(backend->drawn(), backend->font);
    // The pointer is taken before the draw system moves to the engine. A picture then calls
    // drawNow, which paints through the same OnDemandPainter.
    if (backend->onDemand) backend->onDemand->setRepaint([system = draw.get()] { system->drawNow(); });
    engine.addSystem(std::move(draw));
    return backend;
}

}  // namespace app
