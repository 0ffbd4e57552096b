#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Enum_PriceUnit.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A farm skin sold in the skin shop.
struct Sys_Farm_Skin {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t open_status = 0;
    std::int32_t sort_number = 0;
    std::string sfs_code;
    std::string sfs_name;
    std::string sfs_desc;
    std::int32_t sfs_price = 0;
    std::int32_t price_unit = 0;
    std::int32_t sfs_show = 0;
    Enum_PriceUnit ToEnum_PriceUnit = Enum_PriceUnit::None;

    // Fills ToEnum_PriceUnit from price_unit (None for a number of no member).
    void setNonData();

    friend bool operator==(const Sys_Farm_Skin&, const Sys_Farm_Skin&) = default;
    static const RecordDescriptor& descriptor();
};
