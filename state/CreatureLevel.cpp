/*
 * Works out levels by paying off experience step by step against the table in `ExeJudge`, times
 * errands, and resets a creature's record to a randomly drawn kind. The two `NubuLV` overloads
 * start from different levels, so their results for the same experience differ and cannot be
 * swapped.
 */
#include "state/CreatureLevel.h"

#include "engine/core/Random.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/QelShare.h"
#include "model/Sys_Mascot.h"
#include "state/DeviceTime.h"
#include "state/FloatText.h"
#include "state/NewGuid.h"

std::int32_t CreatureLevel::ExeJudge(std::int32_t level) {
    if (level < 0 || level >= 100) return 0;
    static constexpr std::int32_t kPerTen[10] = {178, 533, 711, 1066, 1244, 1599, 500000, 800000, 1000000, 1500000};
    // One entry serves ten levels: 0 to 9 need 178 each, 10 to 19 need 533.
    return kPerTen[level / 10];
}

std::int32_t CreatureLevel::NubuLV(std::int32_t exe) {
    std::int64_t e = exe;
    std::int32_t level = 0;
    // A requirement of 0 marks the end of the table; without that test the loop would not stop at
    // level 100.
    while (ExeJudge(level) > 0 && e >= ExeJudge(level)) {
        e -= ExeJudge(level);
        ++level;
    }
    return level;
}

std::int32_t CreatureLevel::NubuLV(std::int32_t exe, std::int32_t& rest, std::int32_t& next) {
    std::int32_t e = exe;
    std::int32_t level = 1;
    for (;;) {
        next = ExeJudge(level);
        // Experience 400 pays 178 twice: level 3, `rest` 44, `next` 178. The overload above gives
        // 2.
        if (e < next || next == 0) break;
        ++level;
        e -= next;
    }
    rest = e;
    // The cap touches the returned level alone; `rest` and `next` still belong to the uncapped
    // one.
    return level > 60 ? 60 : level;
}

Member_Mascot_Event CreatureLevel::errand(std::int32_t mission, const Member_Mascot& m, const Guid& owner,
                                          const DateTime& now, engine::Random& random) {
    const int n = random.rangeInclusive(599, 1800);
    // Vitality 50 and intimacy 50 give a factor of 1.5, so n = 1000 means 1500 seconds away.
    const float factor =
        1.0f - static_cast<float>(m.mm_vit) * 0.01f + 1.0f + (0.5f - FloatText::toFloat(m.mm_intimate) * 0.01f);
    Member_Mascot_Event e;
    e.gu_id = NewGuid::make();
    e.mme_mission = mission;
    e.mme_out_time = now;
    e.mme_back_time = DeviceTime::addSeconds(now, static_cast<double>(static_cast<float>(n) * factor));
    e.mbr_gu_id = owner;
    return e;
}

int CreatureLevel::newCreature(Member_Mascot& m, const std::vector<Sys_Mascot>& kinds, engine::Random& random) {
    if (kinds.empty()) return -1;
    const int index = random.range(0, static_cast<int>(kinds.size()));
    const Sys_Mascot& kind = kinds[static_cast<std::size_t>(index)];
    m.mm_capacity = kind.sm_capacity;
    m.mm_code = kind.sm_code;
    m.mm_mp = kind.sm_mp;
    m.mm_vit = kind.sm_vit;
    m.mm_str = kind.sm_str;
    m.mm_hp = Decimal::fromInt(100);
    // `CreatureDecay` lets a creature starve only while its death time equals this default.
    // Intimacy is not set here and keeps its value.
    m.mm_dead_time = QelShare::DefaultTime;
    m.mm_exe = 0;
    return index;
}
