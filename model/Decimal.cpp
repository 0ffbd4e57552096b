/*
 * Reads, prints, rounds and compares base-10 numbers kept as an integer and a scale.
 * Floating-point values enter and leave through text: to_chars feeds parse, and toString feeds
 * strtof or strtod, so the decimal digits decide the result and not the binary fraction. Both
 * public roundings share one routine that differs only on exact ties.
 */
#include "model/Decimal.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace {

// 128 bits hold any 64-bit units times 10^18, so scaling up cannot overflow while scales stay
// within 0 to 18.
__extension__ typedef __int128 Wide;

constexpr std::int64_t pow10(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

}  // namespace

// Collects the digits without the point and tracks its place in scale: "1.50e-1" gives digits 150
// and scale 2 + 1 = 3, which is 0.150. out is untouched on failure.
bool Decimal::parse(std::string_view s, Decimal& out) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    std::string digits;  // significant digits, integer part then fraction
    int fractionDigits = 0;
    bool anyDigit = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        digits.push_back(s[i++]);
        anyDigit = true;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            digits.push_back(s[i++]);
            ++fractionDigits;
            anyDigit = true;
        }
    }
    if (!anyDigit) return false;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) expNegative = s[i++] == '-';
        if (i >= s.size()) return false;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            // Stops growing below one million, so a long exponent cannot overflow; the remaining
            // digits are still consumed.
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (expNegative) exponent = -exponent;
    }
    if (i != s.size()) return false;

    long scale = fractionDigits - exponent;
    // Leading zeros carry no value.
    std::size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? std::string() : digits.substr(first);
    // Trailing zeros beyond the representable scale carry no value either.
    while (scale > MaxScale && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        --scale;
    }
    // Zero keeps its written scale, clamped to 0 to 18, so "0.00" prints as 0.00; a minus sign is
    // dropped.
    if (digits.empty()) {
        out = Decimal(0, scale < 0 ? 0 : static_cast<int>(scale > MaxScale ? MaxScale : scale));
        return true;
    }
    if (scale > MaxScale) return false;
    // A positive exponent becomes real zeros: "1e5" turns into 100000 with scale 0.
    while (scale < 0) {
        digits.push_back('0');
        ++scale;
    }
    // Counted after leading zeros are gone; 18 digits also guarantee that units fits in 64 bits.
    if (digits.size() > 18) return false;
    std::int64_t units = 0;
    for (char c : digits) units = units * 10 + (c - '0');
    out = Decimal(negative ? -units : units, static_cast<int>(scale));
    return true;
}

std::string Decimal::toString() const {
    // Negated as unsigned, since the lowest 64-bit value has no positive signed counterpart.
    std::uint64_t magnitude = units_ < 0 ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
    std::string digits = std::to_string(magnitude);
    if (scale_ > 0) {
        // Pads so a digit stands before the point: units 5 with scale 3 becomes "0005", then
        // "0.005".
        if (digits.size() <= static_cast<std::size_t>(scale_))
            digits.insert(0, static_cast<std::size_t>(scale_) - digits.size() + 1, '0');
        digits.insert(digits.size() - static_cast<std::size_t>(scale_), 1, '.');
    }
    return units_ < 0 ? "-" + digits : digits;
}

float Decimal::toFloatViaText() const { return std::strtof(toString().c_str(), nullptr); }

double Decimal::toDouble() const { return std::strtod(toString().c_str(), nullptr); }

Decimal Decimal::fromDoubleShortestText(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    Decimal d;
    // Infinity, NaN and values outside the 18-digit or scale limits fail to parse and yield zero.
    if (r.ec != std::errc() || !parse(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), d))
        return Decimal();
    return d;
}

// Rounds the shortest text, not the binary value: 2.675f lies slightly below 2.675, yet its text
// "2.675" gives 2.68.
Decimal Decimal::fromFloatTwoDecimalsHalfAwayFromZero(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    Decimal d;
    if (r.ec != std::errc() || !parse(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), d))
        return Decimal();
    return d.roundedHalfAwayFromZero(2);
}

Decimal Decimal::roundedHalfAwayFromZero(int places) const { return rounded(places, false); }

Decimal Decimal::roundedHalfToEven(int places) const { return rounded(places, true); }

Decimal Decimal::rounded(int places, bool halfEven) const {
    if (places < 0) places = 0;
    if (places > MaxScale) places = MaxScale;
    if (scale_ <= places) {
        // Written with exactly `places` decimals where the digits fit.
        Wide padded = units_;
        for (int s = scale_; s < places; ++s) padded *= 10;
        // When padding would need more than 18 digits, the value comes back unchanged with its
        // smaller scale.
        if (padded > Wide(999999999999999999LL) || padded < -Wide(999999999999999999LL)) return *this;
        return Decimal(static_cast<std::int64_t>(padded), places);
    }
    const std::int64_t div = pow10(scale_ - places);
    std::int64_t q = units_ / div;
    std::int64_t rem = units_ % div;
    std::int64_t twice = (rem < 0 ? -rem : rem) * 2;  // rem < div <= 10^18, fits after doubling
    // For 2.5 to 0 places, q is 2 and twice equals div: half-even keeps the even 2, the other mode
    // gives 3. The sign of units_ sets the direction, so -2.5 can become -3.
    bool up = twice > div || (twice == div && (!halfEven || q % 2 != 0));
    if (up) q += units_ < 0 ? -1 : 1;
    return Decimal(q, places);
}

// Brings both to the larger scale first, so 1.5 and 1.50 compare equal although they print
// differently.
int Decimal::compare(const Decimal& a, const Decimal& b) {
    Wide x = a.units_;
    Wide y = b.units_;
    for (int s = a.scale_; s < b.scale_; ++s) x *= 10;
    for (int s = b.scale_; s < a.scale_; ++s) y *= 10;
    return x < y ? -1 : (x > y ? 1 : 0);
}
