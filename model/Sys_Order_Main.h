/*
 * Carries the head of an order as plain values, held by value in the exchange order beside its
 * fruit list.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// The head of an exchange order (som_status: an Enum_OrderStatus number).
struct Sys_Order_Main {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    std::string som_no;
    std::string som_path;
    std::string som_gift_code;
    std::string som_gift_name;
    std::int32_t som_count = 0;
    std::int32_t som_price = 0;
    std::string som_name;
    std::string som_address;
    std::string som_phone;
    // A plain number, so the type itself does not stop a value outside Enum_OrderStatus; a fresh
    // order starts at 0.
    std::int32_t som_status = 0;

    friend bool operator==(const Sys_Order_Main&, const Sys_Order_Main&) = default;
    static const RecordDescriptor& descriptor();
};
