#pragma once

#include <cstdint>
#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A pest raid on a farm, pending (mfe_over 0) or resolved.
struct Member_Farm_Event {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mf_gu_id;
    DateTime mfe_bug_intrusion_time = QelShare::DefaultTime;
    DateTime mfe_bug_leave_time = QelShare::DefaultTime;
    std::int32_t mfe_over = 0;
    std::int32_t mfe_result = 0;
    std::int32_t mfe_reduce_hp = 0;
    std::string mfe_bug_name;
    DateTime mfe_backup = QelShare::DefaultTime;
    std::int32_t mfe_reduce_fruit = 0;
    std::string mfe_fruit_name;

    friend bool operator==(const Member_Farm_Event&, const Member_Farm_Event&) = default;
    static const RecordDescriptor& descriptor();
};
