#pragma once

#include <string>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// One use of a player's invitation: who invited, who entered it, from which address.
struct Member_Invite_Record {
    Guid gu_id;
    DateTime add_time = QelShare::DefaultTime;
    DateTime mod_time = QelShare::DefaultTime;
    Guid mir_invite;
    Guid mir_use;
    std::string mir_ip;

    friend bool operator==(const Member_Invite_Record&, const Member_Invite_Record&) = default;
    static const RecordDescriptor& descriptor();
};
