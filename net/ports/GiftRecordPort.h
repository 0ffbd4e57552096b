#pragma once

#include <vector>

#include "model/Mbr_Mail.h"

// The gift mails the player has sent (`GiftRecord.GetMails`), as last received.
class GiftRecordPort {
public:
    virtual ~GiftRecordPort() = default;
    virtual std::vector<Mbr_Mail>& GetMails() = 0;
};
