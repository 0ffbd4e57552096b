#pragma once
// The engine's one seedable random generator (xoshiro128**, so sequences are the same on
// every build). Reached as Engine::random() or through the static helpers of Random.
#include <cstdint>
#include <span>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint32_t seed);

    std::uint32_t next();
    // Integer in [a, b); a when b <= a.
    int range(int a, int b);
    // Integer in [a, b]; a when b <= a.
    int rangeInclusive(int a, int b);
    // Float in [a, b], both ends included.
    float range(float a, float b);
    // Float in [0, 1].
    float value() { return range(0.0f, 1.0f); }
    // A uniform pick; the list must not be empty.
    template <class T> const T& pick(std::span<const T> items) {
        return items[static_cast<std::size_t>(range(0, static_cast<int>(items.size())))];
    }

    // The current engine's generator; while no engine runs, one of the process's own.
    static Random& shared();
    // The process's own generator back to its first sequence (tests).
    static void resetFallback();

private:
    std::uint32_t below(std::uint32_t n);  // uniform in [0, n)
    std::uint32_t s_[4]{};
};

}  // namespace engine
