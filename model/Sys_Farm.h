#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A farm map of the catalogue; open_status 1 shows it locked in the map chooser.
struct Sys_Farm {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    std::int32_t open_status = 0;
    std::string sf_area;
    std::string sf_map_name;
    std::string sf_map_code;
    std::int32_t sf_water = 0;
    std::int32_t sf_muck = 0;
    std::int32_t sort_number = 0;

    friend bool operator==(const Sys_Farm&, const Sys_Farm&) = default;
    static const RecordDescriptor& descriptor();
};
