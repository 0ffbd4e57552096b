/*
 * Holds one outing of the creature as plain data, with its mission, its times and a map code.
 */
#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// One outing of the creature; the creature is out while the record exists.
struct Member_Mascot_Event {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    std::int32_t mme_mission = 0;
    // An outing ends when its record is removed; setting mme_back_time alone doesn't bring the
    // creature home.
    DateTime mme_out_time = QelShare::DefaultTime;
    DateTime mme_back_time = QelShare::DefaultTime;
    DateTime mme_backup = QelShare::DefaultTime;
    std::string mf_map_code;

    friend bool operator==(const Member_Mascot_Event&, const Member_Mascot_Event&) = default;
    static const RecordDescriptor& descriptor();
};
