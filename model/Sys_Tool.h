#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Enum_GameTarget.h"
#include "model/Enum_PriceUnit.h"
#include "model/Enum_ToolUnit.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A catalogue prop ("prop_" + number, optional variant parts).
struct Sys_Tool {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t open_status = 0;
    std::string st_code;
    std::string st_name;
    std::string st_desc;
    std::int32_t st_value = 0;
    std::int32_t st_unit = 0;
    std::int32_t st_target = 0;
    std::int32_t st_price = 0;
    std::int32_t price_unit = 0;
    std::int32_t st_show = 0;
    std::string st_random_index;
    std::int32_t st_random_weight = 0;
    std::int32_t st_save_location = 0;
    std::int32_t sort_number = 0;
    Enum_PriceUnit ToEnum_PriceUnit = Enum_PriceUnit::None;
    Enum_ToolUnit ToEnum_ToolUnit = Enum_ToolUnit::None;
    Enum_GameTarget ToEnum_GameTarget = Enum_GameTarget::None;
    bool IsSaveToMember = false;

    // Fills the three enumerations from their numbers (None for a number of no member) and
    // IsSaveToMember (st_save_location 1).
    void setNonData();

    friend bool operator==(const Sys_Tool&, const Sys_Tool&) = default;
    static const RecordDescriptor& descriptor();
};
