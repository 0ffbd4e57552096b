/*
 * Converts between floats, doubles, decimals and whole numbers, going through the shortest decimal
 * text where the written digits matter and clamping whole results to 32 bits.
 */
#include "state/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

std::int32_t clampToInt(double v) {
    // NaN does not equal itself and gives 0; the bounds come before the cast because casting an
    // out-of-range double is undefined.
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(v);
}

}  // namespace

Decimal FloatText::toDecimal(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    Decimal d;
    if (r.ec != std::errc() || !Decimal::parse(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), d))
        return Decimal();
    return d;
}

std::int32_t FloatText::wholeHalfAwayFromZero(float v) {
    // Rounding the text gives 3 for 2.5, where wholeHalfToEven gives 2.
    Decimal whole = toDecimal(v).roundedHalfAwayFromZero(0);
    return clampToInt(whole.toDouble());
}

std::int32_t FloatText::wholeHalfToEven(float v) { return clampToInt(std::nearbyint(static_cast<double>(v))); }

std::int32_t FloatText::wholeHalfToEven(double v) { return clampToInt(std::nearbyint(v)); }

float FloatText::viaText(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    if (r.ec != std::errc()) return static_cast<float>(v);
    *r.ptr = '\0';
    return std::strtof(buf, nullptr);
}
