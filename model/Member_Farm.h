#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// One farm of the player, on one region map.
struct Member_Farm {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    std::string mf_area;
    std::string mf_map_code;
    std::string mf_map_name;
    double mf_water = 0;
    double mf_muck = 0;
    std::int32_t mf_unlock = 0;
    DateTime mf_backup = QelShare::DefaultTime;
    DateTime mf_dry_time = QelShare::DefaultTime;
    DateTime mf_wet_time = QelShare::DefaultTime;
    DateTime mf_weather_time = QelShare::DefaultTime;
    DateTime mf_gift_time = QelShare::DefaultTime;
    DateTime mf_update_time = QelShare::DefaultTime;
    std::string mf_skin;

    friend bool operator==(const Member_Farm&, const Member_Farm&) = default;
    static const RecordDescriptor& descriptor();
};
