/*
 * Applies props to the creature, the prop stock and the plot records. `cap` tells how many items
 * still have an effect, `held` how many are owned, and `take` removes them; the effect methods do
 * not touch the stock, so the caller combines these steps.
 */
#include "state/PropUse.h"

#include <algorithm>
#include <cmath>

#include "model/Member_Farm_Land.h"
#include "model/Member_Mascot.h"
#include "model/Member_Tool.h"
#include "model/QelShare.h"
#include "state/DeviceTime.h"
#include "state/FloatText.h"

namespace {

// Rounds up, so a last item that is partly wasted still counts: satiety 85 leaves room for 15, and
// 15 / 10 gives 2 items. A value already over its limit gives 0, not a negative count.
std::int32_t ceilTenths(float room, float per) {
    const float c = std::ceil(room / per);
    return c > 0 ? static_cast<std::int32_t>(c) : 0;
}

}  // namespace

std::string PropUse::shortCode(const std::string& code) {
    if (code.size() >= 7 && code[6] >= '0' && code[6] <= '9') return code.substr(0, 7);
    return code;
}

// Each divisor must match what one item adds in the effect methods below, 10 for the first four
// codes. Codes not listed have no cap to compute and give 0.
std::int32_t PropUse::cap(const std::string& code, const Member_Mascot& m, float intimacy) {
    if (code == "prop_3") return ceilTenths(100.0f - FloatText::toFloat(m.mm_str), 10.0f);
    if (code == "prop_4") return ceilTenths(100.0f - FloatText::toFloat(m.mm_hp), 10.0f);
    if (code == "prop_5") return ceilTenths(static_cast<float>(100 - m.mm_save_water), 10.0f);
    if (code == "prop_6") return ceilTenths(static_cast<float>(100 - m.mm_save_muck), 10.0f);
    if (code == "prop_9") return ceilTenths(100.0f - intimacy, 20.0f);
    return 0;
}

void PropUse::strPotion(Member_Mascot& m, std::int32_t count) {
    // Clipped at 100, since the last item that `cap` allows may overshoot: 85 plus two items would
    // be 105.
    m.mm_str =
        FloatText::twoDecimals(std::min(100.0f, FloatText::toFloat(m.mm_str) + 10.0f * static_cast<float>(count)));
}

void PropUse::lifePotion(Member_Mascot& m, std::int32_t count) {
    m.mm_hp = FloatText::twoDecimals(std::min(100.0f, FloatText::toFloat(m.mm_hp) + 10.0f * static_cast<float>(count)));
}

void PropUse::water(Member_Mascot& m, std::int32_t count) {
    m.mm_save_water = std::min(100, m.mm_save_water + 10 * count);
}

void PropUse::muck(Member_Mascot& m, std::int32_t count) {
    m.mm_save_muck = std::min(100, m.mm_save_muck + 10 * count);
}

void PropUse::inherit(Member_Mascot& m) {
    m.mm_exe += m.mm_last_exe;
    // Zeroed once added, so a second use brings back nothing more.
    m.mm_last_exe = 0;
}

void PropUse::revive(Member_Mascot& m) {
    m.mm_hp = Decimal::fromInt(100);
    m.mm_dead_time = QelShare::DefaultTime;
    m.mm_intimate = Decimal();
}

std::int32_t PropUse::held(const std::vector<Member_Tool>& stock, const std::string& propGuid) {
    // Summed in 64 bits and then limited: two records of 2000000000 report 2147483647 and do not
    // wrap.
    std::int64_t total = 0;
    for (const Member_Tool& record : stock) {
        if (record.st_gu_id.toString() == propGuid && record.mt_count > 0) total += record.mt_count;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, 2147483647));
}

// Taking 5 from records of 3 and 4 leaves 0 and 2. Emptied records stay in the list, and a
// shortage is not reported, so check `held` beforehand.
void PropUse::take(std::vector<Member_Tool>& stock, const std::string& propGuid, std::int32_t count) {
    std::int32_t rest = count;
    for (Member_Tool& record : stock) {
        if (rest <= 0) break;
        if (record.st_gu_id.toString() != propGuid) continue;
        if (record.mt_count >= rest) {
            record.mt_count -= rest;
            rest = 0;
        } else if (record.mt_count > 0) {
            rest -= record.mt_count;
            record.mt_count = 0;
        }
    }
}

bool PropUse::ripen(std::vector<Member_Farm_Land>& lands, const std::string& farmGuid, std::int32_t number,
                    std::int32_t growMinutes, std::int32_t value) {
    const Member_Farm_Land* first = nullptr;
    for (const Member_Farm_Land& land : lands) {
        if (land.mfl_no == number && land.mf_gu_id.toString() == farmGuid) {
            first = &land;
            break;
        }
    }
    if (!first) return false;
    const DateTime start = first->mfl_start_time;
    const double span = DeviceTime::secondsBetween(start, first->mfl_end_time) / 60.0;
    // The cut is a share of `growMinutes`, not of the time span stored now. With 600 minutes and a
    // value of 25 each use removes 150: a span of 600 becomes 450, then 300.
    DateTime end = DeviceTime::addMinutes(start, span - growMinutes * value * 0.01);
    if (end < start) end = start;
    // Every record of the plot gets the one time worked out from the first, so duplicates end up
    // equal.
    for (Member_Farm_Land& land : lands) {
        if (land.mfl_no == number && land.mf_gu_id.toString() == farmGuid) land.mfl_end_time = end;
    }
    return true;
}
