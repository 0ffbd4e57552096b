/*
 * Carries one creature skin of the shop as plain values with a shared field descriptor.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A creature skin sold in the skin shop.
struct Sys_Mascot_Skin {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t open_status = 0;
    std::int32_t sort_number = 0;
    std::string sms_code;
    std::string sms_name;
    std::string sms_desc;
    std::int32_t sms_price = 0;
    // Kept only as a number; code that needs the Enum_PriceUnit member has to convert it, as
    // Sys_Farm_Skin does in setNonData.
    std::int32_t price_unit = 0;
    std::int32_t sms_show = 0;

    friend bool operator==(const Sys_Mascot_Skin&, const Sys_Mascot_Skin&) = default;
    static const RecordDescriptor& descriptor();
};
