#pragma once

#include <vector>

#include "model/Mbr_Mail_Main.h"
#include "model/Mbr_Mail_Sub.h"
#include "model/QelShare.h"
#include "model/RecordDescriptor.h"

// A player mail: its head and its attachments.
struct Mbr_Mail {
    Mbr_Mail_Main MbrMailMain;
    std::vector<Mbr_Mail_Sub> MbrMailSubList;
    bool IsExpired = false;

    friend bool operator==(const Mbr_Mail&, const Mbr_Mail&) = default;
    static const RecordDescriptor& descriptor();
};
