/*
 * Builds, combines and applies rotations, and turns them back into degrees. The product a * b
 * applies b first, so euler() composes y * x * z, and eulerAngles() is derived from that same
 * order: changing one means changing the other.
 */
#include "engine/core/Quaternion.h"

#include <numbers>

namespace engine {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;

Quaternion axis(double degrees, int which) {
    // A quaternion holds the half angle: 90 degrees about z gives z and w of about 0.707 each.
    double h = degrees * kRad * 0.5;
    Quaternion q{0, 0, 0, static_cast<float>(std::cos(h))};
    float s = static_cast<float>(std::sin(h));
    (which == 0 ? q.x : which == 1 ? q.y : q.z) = s;
    return q;
}

float wrap360(double deg) {
    double d = std::fmod(deg, 360.0);
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here.
    if (d < 0) d += 360.0;
    // Angles within 0.0001 of a full turn read as 0, so rounding noise just below zero does not
    // show up as nearly 360.
    if (d >= 360.0 - 1e-4) d = 0;
    return static_cast<float>(d);
}

}  // namespace

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion Quaternion::euler(Vector3 d) { return axis(d.y, 1) * axis(d.x, 0) * axis(d.z, 2); }

Vector3 Quaternion::eulerAngles() const {
    // Inverse of y * x * z.
    double sx = 2.0 * (static_cast<double>(w) * x - static_cast<double>(y) * z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    if (sx > 1.0) sx = 1.0;
    if (sx < -1.0) sx = -1.0;
    double ax = std::asin(sx);
    double ay, az;
    // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so
    // the whole turn goes to y and z reads 0. For example, euler (90, 30, 10) comes back as about
    // (90, 20, 0).
    if (std::abs(sx) > 0.99999) {
        ay = 2.0 * std::atan2(static_cast<double>(y), static_cast<double>(w));
        az = 0;
    } else {
        ay = std::atan2(2.0 * (static_cast<double>(x) * z + static_cast<double>(w) * y),
                        1.0 - 2.0 * (static_cast<double>(x) * x + static_cast<double>(y) * y));
        az = std::atan2(2.0 * (static_cast<double>(x) * y + static_cast<double>(w) * z),
                        1.0 - 2.0 * (static_cast<double>(x) * x + static_cast<double>(z) * z));
    }
    return {wrap360(ax / kRad), wrap360(ay / kRad), wrap360(az / kRad)};
}

Vector3 Quaternion::rotate(Vector3 v) const {
    Quaternion p{v.x, v.y, v.z, 0};
    // inverse() is only the conjugate, so this keeps lengths only for a unit quaternion.
    Quaternion r = *this * p * inverse();
    return {r.x, r.y, r.z};
}

}  // namespace engine
