/*
 * Gives the engine's registry the name of each social component, one add() call per class. The
 * includes above the function supply the class definitions that the template calls need. Names
 * must be registered before anything asks the registry for them, so this function belongs in the
 * setup that comes ahead of such lookups.
 */
#include "social/SocialComponents.h"

#include "engine/core/Registry.h"
#include "social/ChatBox.h"
#include "social/Friend_Icon.h"
#include "social/GiftRecord.h"
#include "social/InviteYou.h"
#include "social/OtherSay.h"
#include "social/SendGift.h"
#include "social/UI_BigChatBox.h"
#include "social/UI_FriendChat.h"
#include "social/UI_FriendList.h"
#include "social/YourFriend.h"
#include "social/PintoMove.h"
#include "social/ScanCamera.h"
#include "social/UI_ScanEvent.h"
#include "social/InMail.h"
#include "social/JumpNoti.h"
#include "social/MailInfo.h"
#include "social/MailMenu.h"
#include "social/Mail_Icon.h"
#include "social/Mail_InSide.h"
#include "social/Mail_UpTitle.h"
#include "social/Mail_item.h"
#include "social/ModeButAdd.h"
#include "social/PushStartSetting.h"
#include "social/Share.h"
#include "social/UI_Mail.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/EnterNuTribe.h"
#include "social/InsYourPlayer.h"
#include "social/NuTripe_CanvasEvent.h"
#include "social/NuTripe_Player.h"
#include "social/NuTripe_HouseIcon.h"
#include "social/NuTripe_RayCastCheck.h"
#include "social/NuTripe_UpdateHomeUI.h"
#include "social/NuTripe_CameraTest.h"
#include "social/NuTripe_DescPro.h"
#include "social/SceneMove.h"
#include "social/NuTripe_Home.h"
#include "social/NuTripe_PlayerRoom.h"
#include "social/NuTripe_RoomDataSave.h"
#include "social/NuTripe_BlockCheck.h"
#include "social/NuTripe_HomeClose.h"
#include "social/NuTripe_Edit.h"
#include "social/NuTripe_Save.h"
#include "social/NuTripe_PlayerUI.h"
#include "social/NuTripe_CallShop.h"
#include "social/NuTripe_CallExchange.h"
#include "social/NuTripe_CallMoldingShop.h"
#include "social/NuTripe_UseProp.h"
#include "social/NuTripe_Message.h"
#include "social/NuTripe_DownButton.h"

namespace social {

void registerSocialComponents(engine::Registry& r) {
    // The string is a key of its own and does not follow the class by itself. Renaming a class
    // leaves lookups intact as long as its string stays, while changing the string cuts off
    // whatever still uses the old name.
    r.add<UI_FriendList>("UI_FriendList");
    r.add<InviteYou>("InviteYou");
    r.add<YourFriend>("YourFriend");
    r.add<ChatBox>("ChatBox");
    r.add<UI_BigChatBox>("UI_BigChatBox");
    r.add<OtherSay>("OtherSay");
    r.add<UI_FriendChat>("UI_FriendChat");
    r.add<Friend_Icon>("Friend_Icon");
    // Classes such as SendGift, Share and SceneMove describe their own fields and methods in a
    // static bind(); here they get just their name.
    r.add<SendGift>("SendGift");
    r.add<GiftRecord>("GiftRecord");
    r.add<ScanCamera>("ScanCamera");
    r.add<PintoMove>("PintoMove");
    r.add<UI_ScanEvent>("UI_ScanEvent");
    r.add<Mail_Icon>("Mail_Icon");
    r.add<UI_Mail>("UI_Mail");
    r.add<MailInfo>("MailInfo");
    r.add<InMail>("InMail");
    r.add<ModeButAdd>("ModeButAdd");
    r.add<Share>("Share");
    r.add<JumpNoti>("JumpNoti");
    r.add<PushStartSetting>("PushStartSetting");
    r.add<MailMenu>("MailMenu");
    // Keys copy the spelling of the class exactly, including underscores and mixed case, as in
    // Mail_InSide and Mail_item.
    r.add<Mail_InSide>("Mail_InSide");
    r.add<Mail_item>("Mail_item");
    r.add<Mail_UpTitle>("Mail_UpTitle");
    // A class inside the NuTripe namespace is registered with a dot where C++ writes two colons.
    r.add<NuTripe::GetPlayerData>("NuTripe.GetPlayerData");
    // This class and InsYourPlayer are global, so their keys have no prefix although they stand
    // among prefixed ones. Note the spelling too: Tribe here, Tripe in the namespace.
    r.add<EnterNuTribe>("EnterNuTribe");
    r.add<InsYourPlayer>("InsYourPlayer");
    r.add<NuTripe::CanvasEvent>("NuTripe.CanvasEvent");
    r.add<NuTripe::Player>("NuTripe.Player");
    r.add<NuTripe::HouseIcon>("NuTripe.HouseIcon");
    r.add<NuTripe::RayCastCheck>("NuTripe.RayCastCheck");
    r.add<NuTripe::UpdateHomeUI>("NuTripe.UpdateHomeUI");
    // Also a global class, although its code works with NuTripe::Player.
    r.add<SceneMove>("SceneMove");
    r.add<NuTripe::CameraTest>("NuTripe.CameraTest");
    r.add<NuTripe::DescPro>("NuTripe.DescPro");
    // The prefix keeps short, general names such as Home, Edit, Save and Message from clashing
    // with unprefixed keys.
    r.add<NuTripe::Home>("NuTripe.Home");
    r.add<NuTripe::PlayerRoom>("NuTripe.PlayerRoom");
    r.add<NuTripe::RoomDataSave>("NuTripe.RoomDataSave");
    r.add<NuTripe::BlockCheck>("NuTripe.BlockCheck");
    r.add<NuTripe::HomeClose>("NuTripe.HomeClose");
    r.add<NuTripe::Edit>("NuTripe.Edit");
    r.add<NuTripe::Save>("NuTripe.Save");
    r.add<NuTripe::PlayerUI>("NuTripe.PlayerUI");
    r.add<NuTripe::CallShop>("NuTripe.CallShop");
    r.add<NuTripe::CallExchange>("NuTripe.CallExchange");
    r.add<NuTripe::CallMoldingShop>("NuTripe.CallMoldingShop");
    r.add<NuTripe::UseProp>("NuTripe.UseProp");
    r.add<NuTripe::Message>("NuTripe.Message");
    r.add<NuTripe::DownButton>("NuTripe.DownButton");
}

}  // namespace social
