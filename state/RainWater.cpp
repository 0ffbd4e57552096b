/*
 * Turns weather events into farm water and wet time into crop damage. `findCover` supplies the
 * cover that `catchUp` sets against each past or current event, and `tick` adds rain in ten-second
 * steps while it falls. Both move the farm's weather time, which marks how far rain has been
 * counted; `wetTime` keeps a separate mark for damage.
 */
#include "state/RainWater.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/Member_Farm.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Tool.h"
#include "model/NameAndTime.h"
#include "model/QelShare.h"
#include "model/Sys_Weather_Event.h"
#include "state/DeviceTime.h"
#include "state/FloatText.h"
#include "state/PlotFields.h"

namespace {

double seconds(const DateTime& from, const DateTime& to) { return DeviceTime::secondsBetween(from, to); }

}  // namespace

float RainWater::CalculationRainVelocity(const Sys_Weather_Event& e) {
    const float length = static_cast<float>(std::fabs(seconds(e.swe_start, e.swe_end)));
    if (length == 0) return 0;
    // An event with `swe_water` 640 brings 60 water over its whole length; spread over an hour
    // that is 1/60 per second.
    return static_cast<float>(e.swe_water) * 0.0625f * 1.5f / length;
}

float RainWater::JudgeRainStatus(const DateTime& coverStart, const DateTime& coverEnd, const DateTime& w0,
                                 const DateTime& w1, float rate) {
    // The order of the four marks tells how cover and rain overlap. The stable sort puts cover
    // marks first on equal times, so a cover that starts with the rain counts as already there.
    // Both intervals must run forwards.
    std::array<NameAndTime, 4> line{{{"Prop7", coverStart}, {"Prop7", coverEnd}, {"Weather", w0}, {"Weather", w1}}};
    std::stable_sort(line.begin(), line.end(),
                     [](const NameAndTime& a, const NameAndTime& b) { return a.Time < b.Time; });
    auto cover = [&](int i) { return line[i].name == "Prop7"; };
    const bool c0 = cover(0), c1 = cover(1), c2 = cover(2);
    double uncovered;
    if ((c0 && c1) || (!c0 && !c1)) {
        uncovered = seconds(w0, w1);  // the cover lies wholly before or after the rain
    } else if (c0 && !c1 && !c2) {
        uncovered = 0;  // the cover spans the rain
    } else if (!c0 && c2) {
        // Rain 10:00 to 11:00 under a cover from 10:20 to 10:50 leaves 20 + 10 minutes, or 1800 s;
        // at 1/60 per second that is 30 water.
        uncovered = seconds(w0, coverStart) + seconds(coverEnd, w1);  // the cover lies inside the rain
    } else if (!c0) {
        uncovered = seconds(w0, coverStart);
    } else {
        uncovered = seconds(coverEnd, w1);
    }
    return rate * static_cast<float>(uncovered);
}

RainWater::Cover RainWater::findCover(std::vector<Member_Farm_Tool>& tools, const std::string& farmGuid,
                                      const std::vector<std::string>& coverTools, const DateTime& now) {
    Cover cover;
    auto isCover = [&](const Member_Farm_Tool& t) {
        if (t.mf_gu_id.toString() != farmGuid) return false;
        const std::string tool = t.st_gu_id.toString();
        return std::find(coverTools.begin(), coverTools.end(), tool) != coverTools.end();
    };
    for (const Member_Farm_Tool& t : tools) {
        if (isCover(t)) {
            // No break here: a later cover record overwrites the bounds of an earlier one.
            cover.found = true;
            cover.start = t.mft_start_time;
            cover.end = t.mft_end_time;
        }
    }
    // The bounds stay in the result after the records leave the list, because `catchUp` still
    // needs them for rain that fell while the cover stood.
    if (cover.found && now > cover.end) {
        std::vector<Member_Farm_Tool> kept;
        for (Member_Farm_Tool& t : tools) (isCover(t) ? cover.expired : kept).push_back(std::move(t));
        tools = std::move(kept);
    }
    return cover;
}

int RainWater::catchUp(Member_Farm* farm, const std::vector<Sys_Weather_Event>& events, const Cover& cover,
                       const DateTime& now) {
    DateTime last = DateTime();
    if (farm) {
        last = farm->mf_weather_time == QelShare::DefaultTime ? now : farm->mf_weather_time;
        // A weather time in the future (the clock set back) counts from now.
        if (last > now) last = now;
    }
    for (const Sys_Weather_Event& e : events) {
        // Events over by the last update are already in the water.
        if (!(last < e.swe_end)) continue;
        const bool ended = now > e.swe_end;
        const bool raining = now > e.swe_start && now < e.swe_end;
        if (!ended && !raining) continue;
        // Clipped to the part not counted yet: an event from 8:00 to 10:00, last updated at 9:00
        // and seen at 12:00, adds one hour.
        const DateTime w0 = std::max(e.swe_start, last);
        const DateTime w1 = ended ? e.swe_end : now;
        const float rate = CalculationRainVelocity(e);
        const float w = cover.found ? JudgeRainStatus(cover.start, cover.end, w0, w1, rate)
                                    : rate * static_cast<float>(seconds(w0, w1));
        if (farm) {
            farm->mf_water += w;
            if (farm->mf_water > kFull) farm->mf_water = kFull;
        }
    }
    if (farm) {
        farm->mf_weather_time = now;
        // Set after the loop, so it overrides whatever rain was added above.
        if (farm->mf_unlock == 0) farm->mf_water = 80;
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].swe_start < now && events[i].swe_end > now) return static_cast<int>(i);
    }
    return -1;
}

void RainWater::tick(Member_Farm& farm, const Sys_Weather_Event& e, bool covered, const DateTime& now) {
    const float rate = CalculationRainVelocity(e);
    // Moved even when the farm is covered or locked; otherwise a later `catchUp` would count these
    // seconds again.
    farm.mf_weather_time = now;
    if (covered || farm.mf_unlock != 1) return;
    farm.mf_water += rate * 10.0f;
    if (farm.mf_water > kFull) farm.mf_water = kFull;
}

void RainWater::wetTime(Member_Farm* farm, std::vector<Member_Farm_Land>& lands, const std::string& farmGuid,
                        const std::vector<PlotFields*>& plots, const DateTime& now) {
    const DateTime since = farm ? farm->mf_wet_time : DateTime();
    for (PlotFields* plot : plots) {
        if (plot->seed_code.empty()) continue;
        // A crop planted after the last accrual is wet only from its planting.
        const DateTime from = std::max(since, plot->start_time);
        double elapsed = seconds(from, now);
        if (elapsed < 0) elapsed = 0;
        for (Member_Farm_Land& land : lands) {
            if (land.mfl_no != plot->number || land.mf_gu_id.toString() != farmGuid) continue;
            const float x = static_cast<float>(elapsed) + static_cast<float>(land.mfl_dmg_total);
            // The record takes a whole number and the object the unrounded sum. The next accrual
            // builds on the record: 100 stored plus 60 s gives 160.
            land.mfl_dmg_total = FloatText::wholeHalfToEven(x);
            plot->dmg_total_time = x;
            break;
        }
    }
    // Moved after the loop, and also with no plot planted, so this span is not charged to a later
    // crop.
    if (farm) farm->mf_wet_time = now;
}
