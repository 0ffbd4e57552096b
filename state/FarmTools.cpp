/*
 * Places timed props on a farm and books the water a sun lamp takes. place stamps a tool's start,
 * end and last booking time; findLamp picks the farm's lamp, and sunLamp advances it, keeping in
 * the tool the water still owed. Nothing is uploaded or removed here: the caller acts on the
 * returned LampStep.
 */
#include "state/FarmTools.h"

#include <algorithm>

#include "model/Member_Farm.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Tool.h"
#include "state/DeviceTime.h"
#include "state/FloatText.h"
#include "state/NewGuid.h"

namespace {

constexpr float kLampLevel = 85.0f;
constexpr float kLampRate = 0.013888889f;  // 50 water per hour
constexpr float kPlotRate = 3600.0f;       // a planted plot drinks 1 per hour

}  // namespace

std::string FarmTools::name_change(const std::string& code) {
    if (code.size() < 8) return code;
    // Position 6 is tried before 5, so a two-digit number stays whole: "prop_12_5" gives
    // "prop_12".
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (code[6] == digit) return code.substr(0, 7);
    }
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (code[5] == digit) return code.substr(0, 6);
    }
    return code.substr(0, 7);
}

bool FarmTools::hasTool(const std::vector<Member_Farm_Tool>& tools, const std::string& farmGuid,
                        const std::string& propGuid, const DateTime& now) {
    return std::any_of(tools.begin(), tools.end(), [&](const Member_Farm_Tool& t) {
        return t.st_gu_id.toString() == propGuid && t.mf_gu_id.toString() == farmGuid && t.mft_end_time > now;
    });
}

Member_Farm_Tool FarmTools::place(const std::string& farmGuid, const std::string& propGuid, std::int32_t hours,
                                  const DateTime& now) {
    Member_Farm_Tool tool;
    tool.gu_id = NewGuid::make();
    Guid::parse(farmGuid, tool.mf_gu_id);
    Guid::parse(propGuid, tool.st_gu_id);
    tool.mft_start_time = now;
    tool.mft_end_time = DeviceTime::addHours(now, hours);
    // sunLamp counts its first span from this time.
    tool.mft_reduce_time = now;
    return tool;
}

bool FarmTools::takeOne(std::vector<Member_Tool>& stock, const std::string& propGuid) {
    for (Member_Tool& record : stock) {
        if (record.st_gu_id.toString() == propGuid && record.mt_count > 0) {
            --record.mt_count;
            return true;
        }
    }
    return false;
}

Member_Farm_Tool* FarmTools::findLamp(std::vector<Member_Farm_Tool>& tools, const std::string& farmGuid,
                                      const std::vector<std::string>& lampTools) {
    Member_Farm_Tool* lamp = nullptr;
    for (Member_Farm_Tool& t : tools) {
        if (t.mf_gu_id.toString() != farmGuid) continue;
        // The end time is not checked, so an expired lamp is still found and sunLamp can settle
        // it.
        if (std::find(lampTools.begin(), lampTools.end(), t.st_gu_id.toString()) != lampTools.end()) lamp = &t;
    }
    return lamp;
}

FarmTools::LampStep FarmTools::sunLamp(Member_Farm& farm, Member_Farm_Tool& lamp, const Gauge& gauge,
                                       const DateTime& now) {
    const float owedBefore = FloatText::toFloat(lamp.mft_water_reduce);
    if (now > lamp.mft_end_time) {
        farm.mf_water = gauge.water_value - owedBefore;
        return LampStep::Expired;
    }
    // At exactly the end time neither step applies and nothing is changed.
    if (!(now < lamp.mft_end_time)) return LampStep::None;

    const float c = static_cast<float>(DeviceTime::secondsBetween(lamp.mft_reduce_time, now));
    if (gauge.real_water > kLampLevel) {
        // Water lost per second to crops and lamp together; a is then the seconds until the shown
        // water reaches 85.
        const float r = static_cast<float>(gauge.planted) / kPlotRate + kLampRate;
        const float a = (gauge.real_water - kLampLevel) / r;
        const float e = static_cast<float>(DeviceTime::secondsBetween(now, lamp.mft_end_time));
        // Only the lamp's share is booked, for no longer than it takes to reach 85. With 95 shown
        // and copied, nothing planted and 360 seconds passed, a is 720, drop 5 and h 90; with an
        // hour left, g is 360 and owed 5.
        const float drop = std::min(c, a) * kLampRate;
        const float h = gauge.water_value - drop;
        farm.mf_water = h;
        const float g = (h - gauge.reduce_water - kLampLevel) / r;
        const float owed = (e > g ? g : e) * kLampRate;
        lamp.mft_reduce_time = now;
        lamp.mft_water_reduce = FloatText::toDecimal(owed);
    } else {
        // Moving the time on keeps this idle span from being charged later, and a zero debt means
        // expiry takes nothing off.
        lamp.mft_reduce_time = now;
        lamp.mft_water_reduce = Decimal();
    }
    return LampStep::Running;
}
