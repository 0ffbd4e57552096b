/*
 * At start, rewrites the stored local record and opens a panel, guarded by the shared
 * GetGoldCoinCheck::AlreadyGetGoldCoin flag.
 */
#include "shell/LoginGetGoldCoin.h"

#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "shell/GetGoldCoinCheck.h"
#include "state/earth_sql.h"

void LoginGetGoldCoin::start() {
    QelPhoton_Manager* link = QelPhoton_Manager::instance();
    if (!link || !link->CurrentMemberData.IsFirstTime || GetGoldCoinCheck::AlreadyGetGoldCoin) return;
    // Raised before the work below, so a later start returns early while it stays set.
    GetGoldCoinCheck::AlreadyGetGoldCoin = true;
    LocalInfo local = earth_sql::LoadLoacalInfo();
    local.Goost_Gold = true;
    local.Goost_Farm_Coin = 200;
    local.Bat_Farm_Coin = 200;
    local.Mummy_Farm_Coin = 100;
    local.Pumpkin_Time = 5;
    earth_sql::ChangeLocalInfo(local);
    earth_sql::InsUI(kPanel, true);
    platform::Services::current().analytics.logEvent(kEvent, {{"玩家ID", link->CurrentMemberData.mbr_alias}});
}
