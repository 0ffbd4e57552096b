/*
 * Carries the head of a mail as plain values, held by value inside the whole mail record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// The head of a system mail (smm_type 2 a gift mail, 3 a notice).
struct Sys_Mail_Main {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t open_status = 0;
    // A fresh record has type 0, which is neither of the two numbers named above, so the type must
    // be set explicitly.
    std::int32_t smm_type = 0;
    std::string smm_subject;
    std::string smm_content;
    std::string smm_img;
    DateTime smm_start = QelShare::DefaultTime;
    DateTime smm_end = QelShare::DefaultTime;
    std::string smm_www;
    std::string smm_work_code;

    friend bool operator==(const Sys_Mail_Main&, const Sys_Mail_Main&) = default;
    static const RecordDescriptor& descriptor();
};
