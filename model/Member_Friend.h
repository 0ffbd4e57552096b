#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// One direction of a friend link as the client uploads it. mf_status, seen from mbr_gu_id:
// 0 asked mf_gu_id and waits, 1 friends, 2 asked by mf_gu_id (mf_message holds the request).
struct Member_Friend {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    Guid mf_gu_id;
    std::int32_t mf_status = 0;
    DateTime mf_backup = QelShare::DefaultTime;
    std::string mf_message;

    friend bool operator==(const Member_Friend&, const Member_Friend&) = default;
    static const RecordDescriptor& descriptor();
};
