#pragma once

#include <string>
#include <vector>

#include "model/Member_DataInfo.h"
#include "model/Member_FriendInfo.h"

// The friend list's static holders: the players online, the friend rows and the last search.
class UI_FriendListPort {
public:
    virtual ~UI_FriendListPort() = default;
    virtual std::vector<std::string>& PlayerList() = 0;
    virtual std::vector<Member_FriendInfo>& GetFriends() = 0;
    virtual Member_DataInfo& _SearchFriend() = 0;
};
