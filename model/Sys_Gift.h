#pragma once

#include <cstdint>
#include <vector>

#include "model/QelShare.h"
#include "model/RecordDescriptor.h"
#include "model/Sys_Gift_Main.h"
#include "model/Sys_Gift_Sub.h"

// A real gift of the catalogue: its head, the fruit it costs and how many were ordered.
struct Sys_Gift {
    Sys_Gift_Main SysGiftMain;
    std::vector<Sys_Gift_Sub> SysGiftSubList;
    std::int32_t GiftOrderCount = 0;

    friend bool operator==(const Sys_Gift&, const Sys_Gift&) = default;
    static const RecordDescriptor& descriptor();
};
