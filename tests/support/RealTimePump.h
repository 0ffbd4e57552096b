#pragma once
// Steps an engine until a condition holds, each frame advanced by the real time it took (at
// least `minDelta`), so the delays of code waiting on a live local server pass while it answers.
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/Engine.h"

namespace testsupport {

inline bool pumpInRealTime(engine::Engine& eng, const std::function<bool()>& done, int maxFrames, double minDelta = 0,
                           const std::function<void()>& eachFrame = {}) {
    auto last = std::chrono::steady_clock::now();
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (eachFrame) eachFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        const auto now = std::chrono::steady_clock::now();
        eng.step(1, std::max(minDelta, std::chrono::duration<double>(now - last).count()));
        last = now;
    }
    return done();
}

}  // namespace testsupport
