#pragma once

#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A piece of furniture in the player's village room; mhi_pos is "x,y,0".
struct Member_House_Item {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mbr_gu_id;
    std::string mhi_code;
    std::string mhi_pos;
    DateTime mhi_backup = QelShare::DefaultTime;

    friend bool operator==(const Member_House_Item&, const Member_House_Item&) = default;
    static const RecordDescriptor& descriptor();
};
