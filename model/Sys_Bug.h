/*
 * Holds one pest as plain values that can be copied and compared, with a shared descriptor for its
 * fields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Decimal.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A pest of the raids and the battle scene.
struct Sys_Bug {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t open_status = 0;
    std::string sb_code;
    std::string sb_name;
    std::string sb_introduction;
    std::int32_t sb_atk = 0;
    // Decimal brings its own starting value, whereas the plain numbers around it need their "= 0".
    Decimal sb_hp;
    std::int32_t sb_show_probability = 0;
    std::int32_t sort_number = 0;

    friend bool operator==(const Sys_Bug&, const Sys_Bug&) = default;
    static const RecordDescriptor& descriptor();
};
