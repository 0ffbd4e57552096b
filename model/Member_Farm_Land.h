#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// One plot of a farm: its crop, crop times and fruit losses.
struct Member_Farm_Land {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mf_gu_id;
    std::int32_t mfl_no = 0;
    std::string mfl_seed_code;
    std::string mfl_seed_name;
    DateTime mfl_start_time = QelShare::DefaultTime;
    DateTime mfl_end_time = QelShare::DefaultTime;
    DateTime mfl_harvest_time = QelShare::DefaultTime;
    DateTime mfl_wither_time = QelShare::DefaultTime;
    std::int32_t mfl_bug_count = 0;
    std::int32_t mfl_harvest_count = 0;
    std::int32_t mfl_bug_loss = 0;
    std::int32_t mfl_weather_loss = 0;
    std::int32_t mfl_wither_loss = 0;
    DateTime mfl_backup = QelShare::DefaultTime;
    DateTime mfl_dry_time = QelShare::DefaultTime;
    std::int32_t mfl_dmg_total = 0;
    DateTime mfl_wet_time = QelShare::DefaultTime;
    DateTime mfl_wet_end_time = QelShare::DefaultTime;

    friend bool operator==(const Member_Farm_Land&, const Member_Farm_Land&) = default;
    static const RecordDescriptor& descriptor();
};
