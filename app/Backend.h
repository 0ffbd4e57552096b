#pragma once
// The backend the game runs on: "sdl" (a window) or "headless" (an off-screen surface,
// no display needed). Either way the engine gets the input system (window events or an
// input script) and the draw system on the backend's painter. A window plays its sounds
// through SDL's mixer; headless, they are only recorded.
#include <memory>
#include <string>

#include "app/OnDemandPainter.h"
#include "engine/backend/SdlPainter.h"
#include "engine/draw/Font.h"

namespace engine {
class Engine;
class ScriptedInput;
}  // namespace engine

namespace app {

struct Options;

struct Backend {
    std::unique_ptr<engine::SdlPainter> painter;
    std::unique_ptr<OnDemandPainter> onDemand;  // headless: paints only for a picture
    // What the frames are drawn on, and pictures taken from.
    engine::Painter& drawn() {
        if (onDemand) return *onDemand;
        return *painter;
    }
    std::shared_ptr<engine::Font> font;
    engine::ScriptedInput* script = nullptr;  // the --script run's steps (owned by the input system)
};

// nullptr with `error` set when the window, surface, or input script cannot be had.
std::unique_ptr<Backend> startBackend(const Options& options, const std::string& fontPath, engine::Engine& engine,
                                      std::string& error);

}  // namespace app
