#pragma once

#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A player's participation in a stamp-collection event (mbr_imei: the device's hardware address).
struct Sys_Work_Event {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::string smm_work_code;
    std::string smm_subject;
    std::string mbr_id;
    std::string mbr_imei;

    friend bool operator==(const Sys_Work_Event&, const Sys_Work_Event&) = default;
    static const RecordDescriptor& descriptor();
};
