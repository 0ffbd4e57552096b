/*
 * Carries one fruit line of a gift, as held in the list of the gift record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// One fruit a gift costs.
struct Sys_Gift_Sub {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    // A second id beside the line's own gu_id, with the prefix of the Sys_Gift_Main fields.
    Guid sgm_gu_id;
    std::string sgs_small_code;
    std::int32_t sgs_small_count = 0;
    std::string sgs_fruit_name;
    std::int32_t sgs_fruit_count = 0;

    friend bool operator==(const Sys_Gift_Sub&, const Sys_Gift_Sub&) = default;
    static const RecordDescriptor& descriptor();
};
