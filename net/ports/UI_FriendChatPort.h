#pragma once

#include <vector>

#include "model/Chat_PrivateInfo.h"

// The private messages shown by the private chat (`UI_FriendChat.friendChats`).
class UI_FriendChatPort {
public:
    virtual ~UI_FriendChatPort() = default;
    virtual std::vector<Chat_PrivateInfo>& friendChats() = 0;
};
