#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Decimal.h"
#include "model/Enum_PriceUnit.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A catalogue seed and its fruit; lengths are in minutes, ss_bug_count a percentage.
struct Sys_Seed {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    Decimal ss_odds;
    Decimal ss_old_odds;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t open_status = 0;
    std::string ss_code;
    std::string ss_name;
    std::int32_t ss_grow_length = 0;
    std::int32_t ss_harvest_length = 0;
    std::int32_t ss_harvest_count = 0;
    std::int32_t ss_wither_length = 0;
    std::int32_t ss_bug_count = 0;
    std::int32_t ss_feed = 0;
    std::int32_t ss_price = 0;
    std::int32_t price_unit = 0;
    std::string ss_close_txt;
    std::string ss_desc;
    std::int32_t sort_number = 0;
    Enum_PriceUnit ToEnum_PriceUnit = Enum_PriceUnit::None;

    // Fills ToEnum_PriceUnit from price_unit (None for a number of no member).
    void setNonData();

    friend bool operator==(const Sys_Seed&, const Sys_Seed&) = default;
    static const RecordDescriptor& descriptor();
};
