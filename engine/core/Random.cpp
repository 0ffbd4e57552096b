/*
 * Produces the random sequence and maps its 32-bit words onto ranges. The seed fills the four
 * state words, each next() advances them, and the range functions build on next(), the integer
 * ones mostly through below(). Callers of one generator share its sequence, so an extra draw
 * shifts the results after it.
 */
#include "engine/core/Random.h"

#include "engine/Engine.h"

namespace engine {
namespace {

std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

Random& fallback() {
    static Random generator;
    return generator;
}

}  // namespace

void Random::setSeed(std::uint32_t seed) {
    std::uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        // Each 64-bit output fills two state words. Two successive outputs cannot both be zero,
        // which matters because an all-zero state would yield zeros forever.
        std::uint64_t v = splitmix(x);
        s_[i] = static_cast<std::uint32_t>(v);
        s_[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
}

std::uint32_t Random::next() {
    // The result comes from the state before it is advanced below.
    std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

// Takes the high half of a 64-bit product as the pick; n must not be 0. The limit is 2^32 mod n,
// for n = 3 it is 1: only the draw 0 is rejected, leaving 2^32 - 1 draws, which split evenly in
// three.
std::uint32_t Random::below(std::uint32_t n) {
    // Rejection keeps the pick unbiased.
    std::uint32_t limit = static_cast<std::uint32_t>(-n) % n;
    for (;;) {
        std::uint64_t m = static_cast<std::uint64_t>(next()) * n;
        if (static_cast<std::uint32_t>(m) >= limit) return static_cast<std::uint32_t>(m >> 32);
    }
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    // Widened first, since b - a can overflow an int, as from -2000000000 to 2000000000.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(below(span)));
}

int Random::rangeInclusive(int a, int b) {
    if (b <= a) return a;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    // Only the full int range gets here: its 2^32 values do not fit below()'s argument, but one
    // raw draw covers them exactly.
    if (span > 0xFFFFFFFFULL) return static_cast<int>(a + static_cast<std::int64_t>(next()));
    return static_cast<int>(a + static_cast<std::int64_t>(below(static_cast<std::uint32_t>(span))));
}

float Random::range(float a, float b) {
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    float u = static_cast<float>(next() >> 8) / 16777215.0f;
    return a + (b - a) * u;
}

Random& Random::shared() {
    if (Engine* e = Engine::current()) return e->random();
    return fallback();
}

// Assigned in place, so references from shared() stay valid.
void Random::resetFallback() { fallback() = Random(); }

}  // namespace engine
