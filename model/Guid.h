#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// A 128-bit record identity. The all-zero value means "no record".
class Guid {
public:
    constexpr Guid() = default;
    explicit constexpr Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    // Reads the 36-character form 8-4-4-4-12; hexadecimal digits of either case.
    static bool parse(std::string_view text, Guid& out);
    // The 36-character lower-case form.
    std::string toString() const;

    constexpr bool isEmpty() const {
        for (auto b : bytes_) {
            if (b != 0) return false;
        }
        return true;
    }
    constexpr const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
    friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

    static constexpr Guid Empty() { return Guid(); }

private:
    std::array<std::uint8_t, 16> bytes_{};
};

template <> struct std::hash<Guid> {
    std::size_t operator()(const Guid& g) const noexcept {
        std::size_t h = 1469598103934665603ull;
        for (auto b : g.bytes()) h = (h ^ b) * 1099511628211ull;
        return h;
    }
};
