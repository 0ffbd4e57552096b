/*
 * Holds one placed prop as plain data, with comparison by value and a descriptor that lists its
 * fields.
 */
#pragma once

#include "model/DateTime.h"
#include "model/Decimal.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A timed prop placed on a farm.
struct Member_Farm_Tool {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mf_gu_id;
    Guid st_gu_id;
    // Start and end both begin at DefaultTime, so a fresh record spans no time until they are set.
    DateTime mft_start_time = QelShare::DefaultTime;
    DateTime mft_end_time = QelShare::DefaultTime;
    Decimal mft_water_reduce;
    Decimal mft_water;
    Decimal mft_muck;
    DateTime mft_reduce_time = QelShare::DefaultTime;
    DateTime mft_backup = QelShare::DefaultTime;

    friend bool operator==(const Member_Farm_Tool&, const Member_Farm_Tool&) = default;
    static const RecordDescriptor& descriptor();
};
