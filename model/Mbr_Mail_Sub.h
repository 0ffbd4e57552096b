#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// An attachment of a player mail (kinds as for system mail).
struct Mbr_Mail_Sub {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mmm_gu_id;
    DateTime mms_expired = QelShare::DefaultTime;
    std::string mms_item;
    std::string mms_item_name;
    std::string mms_item_code;
    std::int32_t mms_item_count = 0;

    friend bool operator==(const Mbr_Mail_Sub&, const Mbr_Mail_Sub&) = default;
    static const RecordDescriptor& descriptor();
};
