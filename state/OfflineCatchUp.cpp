/*
 * Finds the first farm of a map and subtracts the water and fertiliser its growing plots used
 * since the last charge. The farm record keeps fractional amounts, and rounding the water output
 * does not touch it.
 */
#include "state/OfflineCatchUp.h"

#include <cmath>

#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/QelShare.h"
#include "state/DeviceTime.h"
#include "state/FloatText.h"

bool OfflineCatchUp::UpdateNotianInfo(std::vector<Member_Farm>& farms, const std::vector<Member_Farm_Land>& lands,
                                      const std::string& mapCode, const DateTime& now, float& muck, float& water) {
    muck = 0;
    water = 0;
    for (Member_Farm& farm : farms) {
        if (farm.mf_map_code == mapCode) {
            charge(farm, lands, now, muck, water);
            return true;
        }
    }
    return false;
}

void OfflineCatchUp::charge(Member_Farm& farm, const std::vector<Member_Farm_Land>& lands, const DateTime& now,
                            float& muck, float& water) {
    // A farm not charged before starts at now, so its first charge takes nothing and just sets the
    // time.
    DateTime last = farm.mf_update_time == QelShare::DefaultTime ? now : farm.mf_update_time;
    // A charge time in the future (the clock set back) counts from now.
    if (last > now) last = now;
    // Set to now so that the next call does not charge this span again; `last` already holds the
    // old start.
    farm.mf_update_time = now;
    const float f0 = static_cast<float>(farm.mf_muck);
    const std::string farmGuid = farm.gu_id.toString();
    float waterUse = 0, muckUse = 0;
    for (const Member_Farm_Land& land : lands) {
        if (land.mf_gu_id.toString() != farmGuid) continue;
        // A plot planted after the last charge grows, and uses soil, only from its planting.
        const DateTime from = land.mfl_start_time > last ? land.mfl_start_time : last;
        // A crop ripe by `from`, or not yet planted at now, has no growing time in the span.
        if (!(land.mfl_end_time > from) || !(now > from)) continue;
        const DateTime until = now > land.mfl_end_time ? land.mfl_end_time : now;
        const float s = static_cast<float>(std::fabs(std::round(DeviceTime::secondsBetween(from, until))));
        // Two plots growing for 1800 s use about 1 water and 0.5 fertiliser together.
        waterUse += s * 0.00027777778f;
        muckUse += s * 0.00013888889f;
    }
    muck = static_cast<float>(FloatText::wholeHalfAwayFromZero(f0 - muckUse));
    if (muck < 0) muck = 0;
    farm.mf_water -= waterUse;
    if (farm.mf_water < 0) farm.mf_water = 0;
    farm.mf_muck -= muckUse;
    if (farm.mf_muck < 0) farm.mf_muck = 0;
    water = static_cast<float>(std::round(farm.mf_water));
}
