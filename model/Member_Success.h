#pragma once

#include <cstdint>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// The counters of earned and used keys.
struct Member_Success {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    std::int32_t ms_key = 0;
    std::int32_t ms_use_key = 0;
    DateTime ms_backup = QelShare::DefaultTime;

    friend bool operator==(const Member_Success&, const Member_Success&) = default;
    static const RecordDescriptor& descriptor();
};
