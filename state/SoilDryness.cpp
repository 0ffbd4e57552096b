/*
 * Keeps a plot's dryness as a stored total of seconds plus a stamp marking where the running
 * stretch began. Reading adds the two without changing either, so a caller that stores the sum
 * through write_dry_total must also move the stamp with update_dry_time, or the same stretch
 * counts twice. Writes for a plot without a record change nothing.
 */
#include "state/SoilDryness.h"

#include <algorithm>
#include <cmath>

#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/QelShare.h"
#include "state/DeviceTime.h"
#include "state/FloatText.h"

namespace {

// Serves const and mutable lists alike; the cast gives the null result the same pointer type as
// `&land`. The pointer leads into the vector and ends with its next reallocation.
template <class List> auto* plot(List& lands, const std::string& farmGuid, std::int32_t number) {
    for (auto& land : lands) {
        if (land.mfl_no == number && land.mf_gu_id.toString() == farmGuid) return &land;
    }
    return static_cast<decltype(&lands.front())>(nullptr);
}

}  // namespace

void SoilDryness::write_dry_time(std::vector<Member_Farm>& farms, const std::string& farmGuid, const DateTime& date) {
    for (Member_Farm& farm : farms) {
        // The loop goes on after a match, so farm records sharing the GUID are all stamped.
        if (farm.gu_id.toString() == farmGuid) farm.mf_dry_time = date;
    }
}

bool SoilDryness::write_wither_loss(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid,
                                    std::int32_t loss, std::int32_t number, const DateTime& now) {
    Member_Farm_Land* land = plot(lands, farmGuid, number);
    if (!land) return false;
    land->mfl_weather_loss = loss;
    land->mfl_dry_time = now;
    return true;
}

std::int32_t SoilDryness::dry_total_check(const std::vector<Member_Farm_Land>& lands, const std::string& farmGuid,
                                          std::int32_t number, const DateTime& now) {
    const Member_Farm_Land* land = plot(lands, farmGuid, number);
    if (!land) return 0;
    // A plot never stamped has no stretch running yet: only its stored total counts.
    if (land->mfl_dry_time == QelShare::DefaultTime) return land->mfl_dmg_total;
    // A stamp from far away (damaged data) saturates instead of wrapping round.
    const double total = std::round(DeviceTime::secondsBetween(land->mfl_dry_time, now)) + land->mfl_dmg_total;
    // Clamped before the cast, since converting an out-of-range double to an integer is undefined.
    // A stretch of 90.4 seconds over a stored 30 gives 120.
    return static_cast<std::int32_t>(std::clamp(total, -2147483648.0, 2147483647.0));
}

void SoilDryness::write_dry_total(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid,
                                  std::int32_t number, float seconds) {
    if (Member_Farm_Land* land = plot(lands, farmGuid, number))
        land->mfl_dmg_total = FloatText::wholeHalfToEven(seconds);
}

void SoilDryness::update_dry_time(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid,
                                  std::int32_t number, const DateTime& now) {
    if (Member_Farm_Land* land = plot(lands, farmGuid, number)) land->mfl_dry_time = now;
}
