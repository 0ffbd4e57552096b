/*
 * Does the arithmetic for efforts directly on the creature and farm records passed in. Travel is
 * priced in two steps: `travelAmount` turns two area codes into an amount through `GetDistance`,
 * and `satietyCost` takes an amount off the creature's satiety. The caller has to join them, as
 * neither calls the other.
 */
#include "state/CreatureEffort.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "model/GameAreaCode.h"
#include "model/Member_Farm.h"
#include "model/Member_Mascot.h"
#include "state/FloatText.h"
#include "state/earth_sql.h"

namespace {

const earth_sql::Area& areaOf(std::string_view code) {
    code = gameAreaCode(code);
    for (const earth_sql::Area& a : earth_sql::map_pos) {
        if (a.map_code == code) return a;
    }
    // Needs at least one entry in `map_pos`. Two unknown codes both land here, so the distance
    // between them is 0.
    return earth_sql::map_pos.front();
}

// What a carried load delivers into room left up to a cap: the room is never negative (a gauge
// already above the cap takes nothing and gives nothing back), and the load stays within 0..100.
void deliver(std::int32_t& carried, double& stored, float shown, float cap) {
    // Room is measured on the shown gauge, but the gift is added to the stored value. With 50
    // carried, 60 shown and a cap of 80, the farm gains 20 and 30 stay carried.
    const float room = std::max(0.0f, cap - shown);
    float load = static_cast<float>(std::clamp(carried, 0, 100));
    const float given = std::min(load, room);
    stored += given;
    load -= given;
    carried = FloatText::wholeHalfToEven(load);
}

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

void CreatureEffort::satietyCost(Member_Mascot& m, float amount) {
    // Vitality 40 and amount 5 cost (100 - 40) × 5 × 0.01 = 3.
    float s = FloatText::toFloat(m.mm_str) - static_cast<float>(100 - m.mm_vit) * amount * 0.01f;
    if (s < 0) s = 0;
    m.mm_str = FloatText::twoDecimals(s);
}

void CreatureEffort::water(Member_Mascot& m, Member_Farm& farm, float shownWater) {
    deliver(m.mm_save_water, farm.mf_water, shownWater, 80.0f);
}

void CreatureEffort::fertilise(Member_Mascot& m, Member_Farm& farm, float shownMuck) {
    deliver(m.mm_save_muck, farm.mf_muck, shownMuck, 100.0f);
}

// Haversine formula: the inputs are degrees, and the result has the unit of `EARTH_RADIUS`.
double CreatureEffort::GetDistance(double lat1, double lon1, double lat2, double lon2) {
    const double rl1 = radians(lat1), rl2 = radians(lat2);
    const double dLat = rl1 - rl2;
    const double dLon = radians(lon1) - radians(lon2);
    const double a = std::pow(std::sin(dLat / 2), 2) + std::cos(rl1) * std::cos(rl2) * std::pow(std::sin(dLon / 2), 2);
    const double distance = 2 * std::asin(std::sqrt(a)) * earth_sql::EARTH_RADIUS;
    return std::nearbyint(distance * 10000) / 10000;
}

float CreatureEffort::travelAmount(std::string_view fromArea, std::string_view toArea) {
    const earth_sql::Area& from = areaOf(fromArea);
    const earth_sql::Area& to = areaOf(toArea);
    const double d = GetDistance(from.latitude, from.longitude, to.latitude, to.longitude);
    // One hundredth of the distance: 300 gives an amount of 3.
    return FloatText::viaText(d * static_cast<double>(0.01f));
}
