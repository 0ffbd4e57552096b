#pragma once

#include <vector>

#include "model/QelShare.h"
#include "model/RecordDescriptor.h"
#include "model/Sys_Order_Main.h"
#include "model/Sys_Order_Sub.h"

// An exchange order of fruit for a real gift: its head and the fruit paid.
struct Sys_Gift_Order {
    Sys_Order_Main SysOrderMain;
    std::vector<Sys_Order_Sub> SysOrderSubList;

    friend bool operator==(const Sys_Gift_Order&, const Sys_Gift_Order&) = default;
    static const RecordDescriptor& descriptor();
};
