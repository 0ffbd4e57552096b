#pragma once

#include <cstdint>

#include "model/Decimal.h"

// The number forms of the hub's rules: record decimals are worked on as 32-bit floats read
// from their text, and results go back through their shortest text, so that the device and
// the server agree on every digit written.
class FloatText {
public:
    static float toFloat(const Decimal& d) { return d.toFloatViaText(); }
    // Written back with two decimals, halves away from zero.
    static Decimal twoDecimals(float v) { return Decimal::fromFloatTwoDecimalsHalfAwayFromZero(v); }
    // The float's shortest text as a decimal (a float stored into a decimal field).
    static Decimal toDecimal(float v);
    // The shortest text of the float rounded to a whole number, halves away from zero.
    static std::int32_t wholeHalfAwayFromZero(float v);
    // The float's value rounded to the nearest whole number, ties to even.
    static std::int32_t wholeHalfToEven(float v);
    static std::int32_t wholeHalfToEven(double v);
    // A double taken to a float through its shortest text.
    static float viaText(double v);
};
