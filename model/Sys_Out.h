#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A find that an outing of the creature can bring back (so_event: 0 message, 1 prop, 2 seeds, 3 a payment).
struct Sys_Out {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t so_event = 0;
    std::string so_desc;
    std::string so_image;
    std::string so_link;
    std::string mf_map_code;
    Guid so_tool;
    Guid so_seed;
    std::int32_t so_coin = 0;
    std::int32_t so_count = 0;
    std::int32_t so_weighting = 0;
    std::int32_t so_photo = 0;
    std::int32_t open_status = 0;
    std::string so_mascot;
    std::int32_t so_find = 0;

    friend bool operator==(const Sys_Out&, const Sys_Out&) = default;
    static const RecordDescriptor& descriptor();
};
