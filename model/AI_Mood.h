#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A line the creature can say, by intimacy band, place and answer state.
struct AI_Mood {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t am_place = 0;
    std::int32_t am_status = 0;
    std::int32_t am_level = 0;
    std::string am_txt;
    std::int32_t open_status = 0;

    friend bool operator==(const AI_Mood&, const AI_Mood&) = default;
    static const RecordDescriptor& descriptor();
};
