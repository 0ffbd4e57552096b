/*
 * Binds the hub to the server link found in the scene and reacts to the statuses that link
 * reports. photonLink stores the link in earth_sql::QelPhotonMgr, hands the hub its upload path
 * through HubContext and subscribes OnQelEvent; LogOutWithPhoton drops all three again. OnQelEvent
 * turns reported outcomes into message box texts, panel updates, a local save or a delayed
 * reconnect. The handle and the reconnect flag are statics, so they outlast any one link object.
 * initPubMember needs the downloaded creature list in place before it is called.
 */
#include "state/link/earth_sql_link.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "model/Es2_savelist.h"
#include "model/LocalDatabase.h"
#include "model/LocalTables.h"
#include "model/QelShare.h"
#include "model/Sys_Mascot.h"
#include "model/TableMapper.h"
#include "net/QelPhoton_Manager.h"
#include "platform/services/Services.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/link/QelPhoton_ManagerLink.h"
#include "state/ports/NusumExchangePort.h"
#include "state/ports/save_last_uiPort.h"
#include "state/ports/ui_message_managerPort.h"

// Zero stands for no subscription.
QelEventCallBack::Subscription earth_sql_link::subscription_ = 0;
// True from the moment an attempt is queued until it starts.
bool earth_sql_link::reconnectPending_ = false;

namespace {

using E = Enum_QelEvent;

// Looked up anew for each event, so no pointer to a box is kept; null when the object or its
// component is absent.
ui_message_managerPort* messageBox() {
    engine::GameObject* object = engine::GameObject::find("ui_message_manager");
    return object ? object->getComponent<ui_message_managerPort>() : nullptr;
}

void destroyNamed(const char* name) {
    if (engine::GameObject* object = engine::GameObject::find(name)) object->engine()->destroy(object);
}

}  // namespace

// A non-zero handle is not enough: the link may have been replaced since, so the current link's
// callback list must hold it too.
bool earth_sql_link::subscribed() {
    QelPhoton_Manager* link = earth_sql::QelPhotonMgr.get();
    return link && subscription_ != 0 && link->QelEventCallBack.contains(subscription_);
}

// Clears only the two statics. The handler stays on the link's list and a queued reconnect is not
// cancelled; unsubscribing is the work of LogOutWithPhoton.
void earth_sql_link::reset() {
    subscription_ = 0;
    reconnectPending_ = false;
}

void earth_sql_link::photonLink() {
    engine::GameObject* object = engine::GameObject::find("PhotonManager");
    QelPhoton_Manager* link = object ? object->getComponent<QelPhoton_Manager>() : nullptr;
    if (!link) {
        engine::Log::error("photonLink: no server link on \"PhotonManager\"");
        return;
    }
    earth_sql::QelPhotonMgr = link;
    HubContext::setLink(&QelPhoton_ManagerLink::instance());
    // A repeated call must not add the handler twice: each event would then run twice, and a
    // message box toggled twice ends up as it was.
    if (!link->QelEventCallBack.contains(subscription_))
        subscription_ = link->QelEventCallBack.add(&earth_sql_link::OnQelEvent);
    // The assignment replaces the whole table, so steps registered earlier are gone.
    link->EventActionDic = {{E::WriteMemberSeed, [] {}}};
}

// Unsubscribing needs the link, so it comes before the pointer is reset. Without a link the
// remaining steps still run.
void earth_sql_link::LogOutWithPhoton() {
    if (QelPhoton_Manager* link = earth_sql::QelPhotonMgr.get()) link->QelEventCallBack.remove(subscription_);
    subscription_ = 0;
    earth_sql::QelPhotonMgr.reset();
    HubContext::setLink(nullptr);
    if (earth_sql::neighbours.save_last_ui) earth_sql::neighbours.save_last_ui->setLv(0);
}

void earth_sql_link::scheduleReconnect(QelPhoton_Manager& link) {
    // Never from inside the report: a device without network would fail again at once, in the
    // same call, without end. One attempt at a time, a little later.
    if (reconnectPending_) return;
    // Failures reported during the delay are dropped by the test above: with losses at 0 s and 1
    // s, one attempt runs at about 2 s.
    reconnectPending_ = true;
    link.invokeLater(
        [] {
            // Cleared before InitConnect, because a failure reported from inside that call must be
            // able to queue the next attempt. Cleared afterwards, that report would be dropped and
            // the retries would stop.
            reconnectPending_ = false;
            // The link is fetched again instead of captured, since a log-out during the delay
            // resets it; the attempt then does nothing.
            if (QelPhoton_Manager* current = earth_sql::QelPhotonMgr.get()) current->InitConnect();
        },
        kReconnectDelay);
}

void earth_sql_link::OnQelEvent(Enum_QelEvent event, Enum_EventStatus status, const std::string& text) {
    // The token travels in the text of event 6: it never reaches the log.
    engine::Log::debug("UI Event:", QelShare::GetEnumDescription(event), "--", enumName(status), "--",
                       event == E::GetMemberToken ? std::string("(token)") : text);
    // Progress reports are logged and end here, so no case below has to tell them from an outcome.
    if (status == Enum_EventStatus::Running) return;
    QelPhoton_Manager* link = earth_sql::QelPhotonMgr.get();
    const bool success = status == Enum_EventStatus::Success;

    switch (event) {
        case E::QelConnect: {
            if (!link) return;
            if (status == Enum_EventStatus::Fail) {
                // Queued before the flags are tested, so the retries go on even when no message is
                // shown.
                scheduleReconnect(*link);
                if (link->GoNuTribe || link->GoToMyRoom) return;
                if (auto* box = messageBox()) {
                    box->setMessageText("重新連線中...");
                    // call_message inverts the open flag; without this test the second failure in
                    // a row would close the box that the first one opened.
                    if (!box->isOpen()) box->call_message();
                    box->setCancel(false);
                    box->setConfirmShown(false);
                }
            } else if (success) {
                // Each success clears one flag and shows no message. With both set, this success
                // clears GoNuTribe and the next one clears GoToMyRoom.
                if (link->GoNuTribe) {
                    link->GoNuTribe = false;
                    return;
                }
                if (link->GoToMyRoom) {
                    link->GoToMyRoom = false;
                    return;
                }
                if (auto* box = messageBox()) {
                    box->setMessageText("已重新連線");
                    box->setCancel(false);
                    box->call_message();
                    box->setConfirmShown(true);
                }
            }
            return;
        }
        case E::UpdateSysSeed:
            if (!success) return;
            destroyNamed(earth_sql::kOverlayObject);
            // The market panel need not be open, so not finding it is no error.
            if (engine::GameObject* market = engine::GameObject::find("NusumExchange(Clone)")) {
                if (auto* panel = market->getComponent<NusumExchangePort>()) panel->setNeedWait(false);
            }
            return;
        case E::WriteMemberFarmLandToSQLite:
            if (success) destroyNamed("SaveTip");
            return;
        case E::WriteMemberToolToSQLite: {
            if (!success) return;
            LocalDatabase& database = earth_sql::database();
            std::string error;
            // The short circuit opens the database only when it has no connection yet, and saves
            // only once there is one. Either failure leads to the same log line.
            if ((!database.GetSQLitecon() && !database.open(error)) ||
                !LocalTables(database).setSQLite_MemberToolList(earth_sql::pubMemberTool, true, error))
                engine::Log::error("prop stock not saved: ", error);
            return;
        }
        case E::WriteMemberData:
            if (success) engine::Log::debug("Member_Data更新成功");
            return;
        case E::WriteMemberFarmToSQLite:
            if (success) engine::Log::debug("farm資料傳送完成");
            return;
        case E::WriteMemberFarmToolToSQLite:
            if (success) engine::Log::debug("Member_FarmTool更新完成");
            return;
        case E::WriteMemberFarmEventToSQLite:
            if (success) engine::Log::debug("Member_Farm_Event更新完成");
            return;
        case E::WriteMemberSeedToSQLite:
            if (success) engine::Log::debug("確認資料傳送完成");
            return;
        case E::WriteMemberMascotToSQLite:
            if (success) engine::Log::debug("Member_Mascot更新完成");
            return;
        case E::WriteMemberHarvestToSQLite:
            if (success) engine::Log::debug("Member_Harvest更新完成");
            return;
        default:
            return;
    }
}

void earth_sql_link::initPubMember() {
    if (earth_sql::initOK) return;
    // The lists themselves arrived with the download (the link fills them); what is left once
    // per log-in is the creature's kind and the tutorial's refill.
    if (earth_sql::pubMemberMascot.empty()) {
        engine::Log::error("player lists: the player has no creature record");
        return;
    }
    LocalDatabase& database = earth_sql::database();
    std::string error;
    std::vector<Sys_Mascot> kinds;
    // Three failures share this exit: the database does not open, the query fails, or it finds no
    // row for the creature's code.
    if (!database.open(error) ||
        !TableMapper::query(*database.GetSQLitecon(), "select * from Sys_Mascot where (sm_code = ?)",
                            {SQLiteValue(earth_sql::pubMemberMascot.front().mm_code)}, kinds, error) ||
        kinds.empty()) {
        engine::Log::error("player lists: the creature's kind is not in the catalogue ", error);
        return;
    }
    earth_sql::staunchPow = static_cast<float>(kinds.front().sm_strong_probability);
    QelPhoton_Manager* link = earth_sql::QelPhotonMgr.get();
    // Changes only the record in memory; nothing is uploaded from here.
    if (link && link->CurrentMemberData.mbr_new_player == 0) {
        Member_Mascot& creature = earth_sql::pubMemberMascot.front();
        creature.mm_hp = Decimal::fromInt(100);
        creature.mm_str = Decimal::fromInt(100);
        creature.mm_save_water = 100;
        creature.mm_save_muck = 100;
        creature.mm_dead_time = QelShare::DefaultTime;
    }
    // Set last, so each early return above leaves it false and a later call tries again.
    earth_sql::initOK = true;
}

void earth_sql_link::es2LoadAndSave(const std::string& token) {
    platform::SaveStore& store = platform::Services::current().saveStore;
    Es2_savelist record;
    // Loaded first so that the record's other fields are written back as they were stored; only
    // the token and the farm's Guid change.
    Es2_savelist::load(store, record);
    record.QELtoken = token;
    record.Member_Farm_Guid = Guid::Empty().toString();
    record.save(store);
}
