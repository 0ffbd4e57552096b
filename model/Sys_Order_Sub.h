/*
 * Carries one fruit line of an order, as held in the order's list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// One fruit paid for an exchange order.
struct Sys_Order_Sub {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid som_gu_id;
    std::string sos_small_code;
    std::int32_t sos_small_count = 0;
    std::string sos_fruit_name;
    std::int32_t sos_fruit_count = 0;

    // Lists of lines compare element by element through this, so the same lines in another order
    // are unequal.
    friend bool operator==(const Sys_Order_Sub&, const Sys_Order_Sub&) = default;
    static const RecordDescriptor& descriptor();
};
