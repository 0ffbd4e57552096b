#pragma once
// Gradient: a colour over a 0..1 span from colour keys and separate alpha keys (each list
// sorted by time; between keys the value is linear, outside them the nearest key holds).
#include <vector>

#include "engine/draw/Color.h"

namespace engine {

struct Gradient {
    struct ColorKey {
        float time = 0;
        Color color;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    Color evaluate(float t) const;
};

}  // namespace engine
