#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// One rain event: a span of rain on one area (the first three letters of its map codes) with the
// water it brings over the whole span.
struct Sys_Weather_Event {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t open_status = 0;
    std::string swe_area;
    std::int32_t swe_event = 0;
    DateTime swe_start = QelShare::DefaultTime;
    DateTime swe_end = QelShare::DefaultTime;
    std::int32_t swe_water = 0;

    friend bool operator==(const Sys_Weather_Event&, const Sys_Weather_Event&) = default;
    static const RecordDescriptor& descriptor();
};
