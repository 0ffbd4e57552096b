#pragma once

#include <vector>

#include "model/Chat_PublicInfo.h"

// The public chat history of the chat boxes (`ChatBox.chatInfos`), oldest first.
class ChatBoxPort {
public:
    virtual ~ChatBoxPort() = default;
    virtual std::vector<Chat_PublicInfo>& chatInfos() = 0;
};
