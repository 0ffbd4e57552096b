#pragma once

#include <string>
#include <vector>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"
#include "model/Sys_Mail_Main.h"
#include "model/Sys_Mail_Sub.h"

// A system mail: its head, its attachments and the reading player's marks.
struct Sys_Mail {
    Sys_Mail_Main SysMailMain;
    std::vector<Sys_Mail_Sub> SysMailSubList;
    bool IsExpired = false;
    bool IsRead = false;
    DateTime ReadTime = QelShare::DefaultTime;
    Guid MemberID;
    std::string MemberName;

    friend bool operator==(const Sys_Mail&, const Sys_Mail&) = default;
    static const RecordDescriptor& descriptor();
};
