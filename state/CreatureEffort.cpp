#include "state/CreatureEffort.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "model/Member_Farm.h"
#include "model/Member_Mascot.h"
#include "state/FloatText.h"

namespace {

constexpr double kEarthRadius = 6378.137;

struct Area {
    std::string_view code;
    float lat, lon;
};

constexpr std::array<Area, 7> kAreas{{
    {"tpe", 25.044884f, 121.52418f},
    {"tph", 25.109875f, 121.842995f},
    {"txg", 24.162655f, 120.638115f},
    {"khh", 22.886007f, 120.386795f},
    {"iuh", 21.901789f, 120.853455f},
    {"cwh", 24.076221f, 120.545845f},
    {"tnn", 22.99747f, 120.202576f},
}};

const Area& areaOf(std::string_view code) {
    for (const Area& a : kAreas) {
        if (a.code == code) return a;
    }
    return kAreas[0];
}

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

void CreatureEffort::satietyCost(Member_Mascot& m, float amount) {
    float s = FloatText::toFloat(m.mm_str) - static_cast<float>(100 - m.mm_vit) * amount * 0.01f;
    if (s < 0) s = 0;
    m.mm_str = FloatText::twoDecimals(s);
}

void CreatureEffort::water(Member_Mascot& m, Member_Farm& farm, float shownWater) {
    const float room = 80.0f - shownWater;
    float w = static_cast<float>(m.mm_save_water);
    if (w >= room) {
        farm.mf_water += room;
        w -= room;
    } else {
        farm.mf_water += w;
        w = 0;
    }
    m.mm_save_water = FloatText::wholeHalfToEven(w);
}

void CreatureEffort::fertilise(Member_Mascot& m, Member_Farm& farm, float shownMuck) {
    const float room = 100.0f - shownMuck;
    float f = static_cast<float>(m.mm_save_muck);
    if (f >= room) {
        f -= room;
        farm.mf_muck += room;
    } else {
        farm.mf_muck += f;
        f = 0;
    }
    m.mm_save_muck = FloatText::wholeHalfToEven(f);
}

double CreatureEffort::GetDistance(double lat1, double lon1, double lat2, double lon2) {
    const double rl1 = radians(lat1), rl2 = radians(lat2);
    const double dLat = rl1 - rl2;
    const double dLon = radians(lon1) - radians(lon2);
    const double a = std::pow(std::sin(dLat / 2), 2) + std::cos(rl1) * std::cos(rl2) * std::pow(std::sin(dLon / 2), 2);
    const double distance = 2 * std::asin(std::sqrt(a)) * kEarthRadius;
    return std::nearbyint(distance * 10000) / 10000;
}

float CreatureEffort::travelAmount(std::string_view fromArea, std::string_view toArea) {
    const Area& from = areaOf(fromArea);
    const Area& to = areaOf(toArea);
    const double d = GetDistance(from.lat, from.lon, to.lat, to.lon);
    return FloatText::viaText(d * static_cast<double>(0.01f));
}
