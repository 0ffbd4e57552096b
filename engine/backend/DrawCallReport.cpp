/*
 * Counts draw calls and texture switches for the open frame, hands them over when the frame closes
 * and, given a clock, sums them up for a log line.
 */
#include "engine/backend/DrawCallReport.h"

#include <algorithm>
#include <iomanip>

#include "engine/core/Log.h"

namespace engine {

void DrawCallReport::call(SDL_Texture* texture) {
    ++frame_.calls;
    // Textures A, A, B, A make 4 calls and 3 switches; the frame's first call counts as a switch
    // even when the last frame ended on the same texture.
    if (first_ || texture != texture_) ++frame_.switches;
    first_ = false;
    texture_ = texture;
}

void DrawCallReport::endFrame() {
    last_ = frame_;
    frame_ = {};
    first_ = true;
    // lastFrame() is already up to date here, so it works without a clock.
    if (!clock_) return;
    ++frames_;
    calls_ += last_.calls;
    switches_ += last_.switches;
    most_.calls = std::max(most_.calls, last_.calls);
    most_.switches = std::max(most_.switches, last_.switches);
    const double now = clock_();
    if (now - since_ < period) return;
    const double frames = static_cast<double>(frames_);
    Log::info(std::fixed, std::setprecision(1), "Window: ", static_cast<double>(calls_) / frames, " draw calls and ",
              static_cast<double>(switches_) / frames, " texture switches a frame over ", frames_, " frames (at most ",
              most_.calls, " and ", most_.switches, ")");
    since_ = now;
    frames_ = calls_ = switches_ = 0;
    most_ = {};
}

void DrawCallReport::reportOn(std::function<double()> clock) {
    clock_ = std::move(clock);
    since_ = clock_ ? clock_() : 0;
    frames_ = calls_ = switches_ = 0;
    most_ = {};
}

}  // namespace engine
