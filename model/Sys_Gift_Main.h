/*
 * Carries the head of a gift as plain values, which the whole gift record holds by value beside
 * its list of fruit costs.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// The head of a real-gift catalogue entry.
struct Sys_Gift_Main {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t open_status = 0;
    // Both ends of the period start out as the same DefaultTime, so a fresh record spans no time
    // until they are set.
    DateTime sgm_start = QelShare::DefaultTime;
    DateTime sgm_end = QelShare::DefaultTime;
    std::string sgm_path;
    std::string sgm_code;
    std::string sgm_name;
    std::int32_t sgm_total = 0;
    std::int32_t sgm_cost = 0;
    std::int32_t sgm_probability = 0;
    std::string sgm_desc;
    std::string sgm_link;
    std::string sgm_ship_desc;
    std::int32_t sgm_type = 0;

    friend bool operator==(const Sys_Gift_Main&, const Sys_Gift_Main&) = default;
    static const RecordDescriptor& descriptor();
};
