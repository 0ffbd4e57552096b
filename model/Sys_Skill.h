#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Enum_PriceUnit.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A catalogue skill.
struct Sys_Skill {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t open_status = 0;
    std::string sk_code;
    std::string sk_name;
    std::string sk_desc;
    std::int32_t sk_value = 0;
    std::int32_t sk_price = 0;
    std::int32_t price_unit = 0;
    std::int32_t sk_show = 0;
    std::int32_t sort_number = 0;
    Enum_PriceUnit ToEnum_PriceUnit = Enum_PriceUnit::None;

    // Fills ToEnum_PriceUnit from price_unit (None for a number of no member).
    void setNonData();

    friend bool operator==(const Sys_Skill&, const Sys_Skill&) = default;
    static const RecordDescriptor& descriptor();
};
