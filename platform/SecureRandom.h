#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Randomness from the operating system, for tokens and identifiers (never seeded, never
// replayed; game rules that must replay use the engine's seeded generator).
class SecureRandom {
public:
    static void fill(std::span<std::byte> out);
    // Uniform in [0, bound); 0 when bound is 0.
    static std::uint32_t uniform(std::uint32_t bound);
    // A random (version 4) GUID in its 36-character lower-case text form.
    static std::string guid();
};

}  // namespace platform
