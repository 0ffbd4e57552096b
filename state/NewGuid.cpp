/*
 * Fills sixteen bytes from two 64-bit draws, low byte first, using one generator that is seeded at
 * the first call and shared by later ones.
 */
#include "state/NewGuid.h"

#include <array>
#include <cstdint>
#include <random>

Guid NewGuid::make() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::array<std::uint8_t, 16> bytes{};
    for (int i = 0; i < 16; i += 8) {
        std::uint64_t v = generator();
        for (int k = 0; k < 8; ++k) bytes[static_cast<std::size_t>(i + k)] = static_cast<std::uint8_t>(v >> (8 * k));
    }
    // The high nibble carries the version: 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}
