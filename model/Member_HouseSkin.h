/*
 * Holds one owned house design as plain data, comparable by value.
 */
#pragma once

#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A house design the player owns in the shared village.
struct Member_HouseSkin {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    std::string mh_skin;
    DateTime mh_backup = QelShare::DefaultTime;

    // Compares each field, so two records of the same mh_skin are unequal when their mod_time
    // differs.
    friend bool operator==(const Member_HouseSkin&, const Member_HouseSkin&) = default;
    static const RecordDescriptor& descriptor();
};
