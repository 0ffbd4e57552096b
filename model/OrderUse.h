#pragma once

#include <variant>

#include "model/DateTime.h"
#include "model/Mbr_Mail.h"
#include "model/Sys_Mail.h"

// The sort key of a notice: the mail head's add_time and the mail itself.
struct OrderUse {
    DateTime Time;
    std::variant<Sys_Mail, Mbr_Mail> Obj;
};
