#pragma once
// The shared village's screen-mask switches (its scene "NuTribe"), set by the village.
#include <functional>

struct RayCastCheckPort {
    static inline std::function<void()> GetClose;
    static inline std::function<void()> GetOpen;
};
