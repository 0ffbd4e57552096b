#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"
#include "model/Sys_Mascot_Skin.h"

// A creature skin the player owns.
struct Member_Mascot_Skin {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    std::string mms_code;
    std::int32_t mms_count = 0;
    DateTime mms_backup = QelShare::DefaultTime;

    // The display name of the first catalogue skin whose code equals mms_code; empty when none.
    std::string skin_name(const std::vector<Sys_Mascot_Skin>& catalogue) const;

    friend bool operator==(const Member_Mascot_Skin&, const Member_Mascot_Skin&) = default;
    static const RecordDescriptor& descriptor();
};
