/*
 * Samples the colour keys and the alpha keys separately through one shared routine, then writes
 * the sampled alpha over the colour's own, so alpha stored in a colour key has no effect. With no
 * keys the result is opaque white.
 */
#include "engine/particles/Gradient.h"

#include <type_traits>

namespace engine {

namespace {

template <class K, class V, class Get> V sample(const std::vector<K>& keys, float t, V none, Get get) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        // Keys at 0.2 and 0.6 with t = 0.3 give u = 0.25.
        const float u = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
        const V a = get(keys[i - 1]), b = get(keys[i]);
        if constexpr (std::is_same_v<V, float>)
            return a + (b - a) * u;
        else
            return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, 1};
    }
    return get(keys.back());
}

}  // namespace

Color Gradient::evaluate(float t) const {
    Color c = sample(colorKeys, t, Color::white(), [](const ColorKey& k) { return k.color; });
    c.a = sample(alphaKeys, t, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return c;
}

}  // namespace engine
