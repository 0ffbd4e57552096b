#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// An attachment of a system mail (sms_item "coin_gold", "coin_farm", "tool", "seed" or "farm_skin").
struct Sys_Mail_Sub {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid smm_gu_id;
    DateTime sms_expired = QelShare::DefaultTime;
    std::string sms_item;
    std::string sms_item_name;
    std::string sms_item_code;
    std::int32_t sms_item_count = 0;

    friend bool operator==(const Sys_Mail_Sub&, const Sys_Mail_Sub&) = default;
    static const RecordDescriptor& descriptor();
};
