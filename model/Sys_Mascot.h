/*
 * Holds the starting values and chances of a creature kind as independent plain values; nothing in
 * the struct ties the chances to one another or limits their range.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Decimal.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A creature kind: the starting values a new creature copies and the chances that steer it.
struct Sys_Mascot {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t open_status = 0;
    std::string sm_code;
    std::string sm_style;
    std::string sm_style_desc;
    std::int32_t sm_out_probability = 0;
    std::int32_t sm_strong_probability = 0;
    std::int32_t sm_sleep_probability = 0;
    std::int32_t sm_angry_probability = 0;
    std::int32_t sm_water_probability = 0;
    std::int32_t sm_muck_probability = 0;
    std::int32_t sm_vit = 0;
    // A Decimal, unlike the whole numbers sm_vit and sm_mp beside it, so it can hold a fraction.
    Decimal sm_str;
    std::int32_t sm_mp = 0;
    std::int32_t sm_capacity = 0;
    std::string sm_name;
    std::int32_t sort_number = 0;

    // Compares the ids and times too, so two kinds with equal values but different gu_id are
    // unequal.
    friend bool operator==(const Sys_Mascot&, const Sys_Mascot&) = default;
    static const RecordDescriptor& descriptor();
};
