#pragma once
// The window's input: SDL's event queue mapped to Input. The left mouse button is touch 0
// (a phone's single finger, for playing on a desktop), real touch-screen fingers are
// touches 1 and up; keys, typed text and the wheel go to Input as they are. Closing the
// window asks the engine to quit. With an input script the script's touches and keys are
// played over the window's. A press released before the frame that would see it (a quick
// click, a touchpad tap) still reaches the game as a tap.
#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Vector3.h"
#include "engine/input/InputSource.h"

namespace engine {

class SdlPainter;

class SdlEventSource : public InputSource {
public:
    explicit SdlEventSource(SdlPainter& painter, std::unique_ptr<InputSource> script = nullptr);
    void feed(long long frame) override;

private:
    // Window coordinates to output pixels, origin bottom-left.
    Vector2 toScreen(float windowX, float windowY) const;

    SdlPainter& painter_;
    std::unique_ptr<InputSource> script_;
    Vector2 mouse_;
    bool buttons_[3] = {false, false, false};
    bool pressedThisFeed_[3] = {false, false, false};
    Vector2 pressedAt_;
    std::map<std::int64_t, std::pair<int, Vector2>> fingers_;  // SDL finger -> (touch id, position)
    int nextFinger_ = 1;
    std::set<std::int64_t> fingersBegun_;  // fingers that went down in this feed
};

}  // namespace engine
