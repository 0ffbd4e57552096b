#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// The head of a player mail.
struct Mbr_Mail_Main {
    Guid from_gu_id;
    std::string from_name;
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t open_status = 0;
    Guid mbr_gu_id;
    std::string mbr_name;
    std::int32_t mmm_type = 0;
    std::string mmm_subject;
    std::string mmm_content;
    std::string mmm_img;
    DateTime mmm_start = QelShare::DefaultTime;
    DateTime mmm_end = QelShare::DefaultTime;
    bool mmm_read = false;
    DateTime mmm_read_time = QelShare::DefaultTime;
    std::string mmm_www;

    friend bool operator==(const Mbr_Mail_Main&, const Mbr_Mail_Main&) = default;
    static const RecordDescriptor& descriptor();
};
