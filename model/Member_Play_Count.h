/*
 * Holds one player's play count and restore start as plain data.
 */
#pragma once

#include <cstdint>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// The runner game's play counter.
struct Member_Play_Count {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    std::int32_t mpc_count = 0;
    DateTime mpc_start_restore = QelShare::DefaultTime;
    DateTime mpc_backup = QelShare::DefaultTime;

    // All seven fields take part, so a change of mpc_backup alone makes two records unequal.
    friend bool operator==(const Member_Play_Count&, const Member_Play_Count&) = default;
    static const RecordDescriptor& descriptor();
};
