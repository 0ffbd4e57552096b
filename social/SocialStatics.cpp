/*
 * Puts the static state of the chat, friend list, mail, scan and NuTripe classes back by clearing
 * containers, assigning default-made records and resetting pointers and a counter. The members are
 * named one by one, with no registry behind them, so a new static member keeps its old value
 * across a reset until it gets a line here.
 */
#include "social/SocialStatics.h"

#include "social/ChatBox.h"
#include "social/GiftRecord.h"
#include "social/UI_FriendChat.h"
#include "social/UI_FriendList.h"
#include "social/ScanCamera.h"
#include "social/UI_ScanEvent.h"
#include "social/InMail.h"
#include "social/MailUpdate.h"
#include "social/UI_Mail.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_Player.h"
#include "social/NuTripe_RayCastCheck.h"
#include "social/NuTripe_PlayerRoom.h"

namespace social {

void resetStatics() {
    UI_FriendList::GetFriends.clear();
    UI_FriendList::_SearchFriend = Member_DataInfo();
    UI_FriendList::PlayerList.clear();
    ChatBox::chatInfos.clear();
    ChatBox::textfilter.clear();
    ChatBox::m_ChatBox = nullptr;
    // A UI_FriendChat still open copes with this: its next update() takes the smaller size as its
    // new count.
    UI_FriendChat::friendChats.clear();
    GiftRecord::GetMails.clear();
    ScanCamera::AllCode.clear();
    ScanCamera::SaveCode.clear();
    ScanCamera::GetEvent = Sys_Work_Event();
    UI_ScanEvent::AllCode.clear();
    UI_ScanEvent::SaveCode.clear();
    UI_Mail::InsMail = nullptr;
    InMail::workPanels.clear();
    MailUpdate::SaveStage = 0;
    NuTripe::GetPlayerData::M_Item.reset();
    NuTripe::GetPlayerData::M_HouseSkin.reset();
    NuTripe::GetPlayerData::M_House_Items.reset();
    NuTripe::Player::GetPlayer.reset();
    NuTripe::RayCastCheck::GetOpen = nullptr;
    NuTripe::RayCastCheck::GetClose = nullptr;
    NuTripe::PlayerRoom::m_PlayerRoom.reset();
}

}  // namespace social
