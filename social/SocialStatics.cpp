#include "social/SocialStatics.h"

#include "social/ChatBox.h"
#include "social/GiftRecord.h"
#include "social/UI_FriendChat.h"
#include "social/UI_FriendList.h"

namespace social {

void resetStatics() {
    UI_FriendList::GetFriends.clear();
    UI_FriendList::_SearchFriend = Member_DataInfo();
    UI_FriendList::PlayerList.clear();
    ChatBox::chatInfos.clear();
    ChatBox::textfilter.clear();
    ChatBox::m_ChatBox = nullptr;
    UI_FriendChat::friendChats.clear();
    GiftRecord::GetMails.clear();
}

}  // namespace social
