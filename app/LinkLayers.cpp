/*
 * Fills the `neighbours` members through which one class calls another without including its
 * header. The calling class declares what it needs, and this function, which includes both sides,
 * supplies the implementation. The links are plain assignments, so they have to be made before
 * code that calls through them runs; main does so before it loads the first scene.
 */
#include "app/LinkLayers.h"

#include "creature/PlayerExe.h"
#include "creature/UpstarExeJudge.h"
#include "economy/GroceriesShop.h"
#include "economy/MoldingShop.h"
#include "minigames/PlayCountCheck.h"
#include "minigames/Solt3x3.h"
#include "model/Solt3x3Data.h"
#include "economy/UI_GetGift.h"
#include "economy/bat.h"
#include "minigames/GoostGold.h"
#include "net/QelPhoton_Manager.h"
#include "shell/InviteCodeCheck.h"
#include "shell/TeachMessage.h"
#include "shell/print_Etc.h"
#include "social/ChatBox.h"
#include "social/GiftRecord.h"
#include "social/UI_FriendChat.h"
#include "social/UI_FriendList.h"
#include "social/ScanCamera.h"
#include "social/NuTripe_GetPlayerData.h"
#include "social/NuTripe_UpdateHomeUI.h"
#include "minigames/RunRun3_UI_Update.h"
#include "state/earth_sql.h"
#include "ui/animation_evnt.h"
#include "ui/save_last_ui.h"

namespace app {

void linkLayers() {
    earth_sql::neighbours.save_last_ui = &save_last_ui::port();
    print_Etc::neighbours.PlayerExe = &PlayerExe::port();
    print_Etc::neighbours.UpstarExeJudge = &UpstarExeJudge::port();
    // The link and its implementation have different names here: calls through teachYou arrive at
    // TeachMessage.
    print_Etc::neighbours.teachYou = &TeachMessage::port();
    print_Etc::neighbours.InviteCodeCheck = &InviteCodeCheck::port();
    QelPhoton_Manager::neighbours.MoldingShop = &MoldingShop::port();
    QelPhoton_Manager::neighbours.PlayCountCheck = &PlayCountCheck::port();
    // Looks the link up at each call instead of keeping a pointer from start-up, because the link
    // does not exist yet at this time and can be replaced later. With no link the record is
    // dropped.
    Solt3x3::neighbours.sendRecord = [](const Solt3x3Data& record) {
        if (QelPhoton_Manager* link = earth_sql::QelPhotonMgr.get()) link->Solt3x3RecordSend(record);
    };
    animation_evnt::neighbours.GroceriesShop = &GroceriesShop::stagePort();
    earth_sql::neighbours.UI_GetGift = &UI_GetGift::port();
    QelPhoton_Manager::neighbours.UI_FriendList = &UI_FriendList::port();
    QelPhoton_Manager::neighbours.UI_FriendChat = &UI_FriendChat::port();
    QelPhoton_Manager::neighbours.ChatBox = &ChatBox::port();
    QelPhoton_Manager::neighbours.GiftRecord = &GiftRecord::port();
    QelPhoton_Manager::neighbours.ScanCamera = &ScanCamera::port();
    QelPhoton_Manager::neighbours.NuTripeGetPlayerData = &NuTripe::GetPlayerData::port();
    // This link and the next take a single function instead of a port() result.
    NuTripe::UpdateHomeUI::neighbours.IntToK = &RunRun3::UI_Update::IntToK;
    bat::neighbours.Farm_CoinGet = &GoostGold::Farm_CoinGet;
}

}  // namespace app
