#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// An exact base-10 number: units × 10^-scale, up to 18 significant digits.
// 37.5 stays 37.5 through records, JSON and text; the scale written is the scale read.
class Decimal {
public:
    static constexpr int MaxScale = 18;

    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t units, int scale) : units_(units), scale_(scale) {}
    static constexpr Decimal fromInt(std::int64_t v) { return Decimal(v, 0); }

    // Reads a number text: optional sign, digits, optional fraction, optional exponent.
    // Fails on anything else and on values that do not fit 18 significant digits.
    static bool parse(std::string_view text, Decimal& out);
    std::string toString() const;

    // Arithmetic in 32-bit floats goes through the text form: the nearest float to this value.
    float toFloatViaText() const;
    double toDouble() const;
    // A stored floating-point value back to a decimal: its shortest round-trip text.
    static Decimal fromDoubleShortestText(double v);
    // A float result written back "with two decimals": its shortest text rounded half away from zero.
    static Decimal fromFloatTwoDecimalsHalfAwayFromZero(float v);

    // Rounded to exactly `places` decimals (0 to 18).
    Decimal roundedHalfAwayFromZero(int places) const;
    Decimal roundedHalfToEven(int places) const;

    constexpr std::int64_t units() const { return units_; }
    constexpr int scale() const { return scale_; }

    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return compare(a, b) <=> 0; }

private:
    static int compare(const Decimal& a, const Decimal& b);
    Decimal rounded(int places, bool halfEven) const;

    std::int64_t units_ = 0;
    int scale_ = 0;
};
