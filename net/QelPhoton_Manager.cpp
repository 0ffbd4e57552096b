#include "net/QelPhoton_Manager.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "model/JsonWriter.h"
#include "model/LocalDatabase.h"
#include "model/QelShare.h"
#include "net/ports/ChatBoxPort.h"
#include "net/ports/UI_FriendListPort.h"
#include "platform/SecureRandom.h"
#include "platform/Services.h"
#include "platform/messaging/ServerAddress.h"
#include "state/earth_sql.h"

QelPhoton_Manager::Neighbours QelPhoton_Manager::neighbours;
engine::Ref<QelPhoton_Manager> QelPhoton_Manager::PhotonMgr;

namespace {

// The events whose answer the client waits for; the others are fire-and-forget.
bool awaitsAnswer(Enum_QelEvent e) {
    switch (e) {
        case Enum_QelEvent::WriteMemberAccount:
        case Enum_QelEvent::WriteMemberFarm:
        case Enum_QelEvent::WriteMemberSuccess:
        case Enum_QelEvent::DelMemberFarmEvent:
        case Enum_QelEvent::DelMemberMascotEvent:
        case Enum_QelEvent::DelMemberHarvest:
        case Enum_QelEvent::NoticeMemberMailUpdate:
        case Enum_QelEvent::UpdateFriendChat:
        case Enum_QelEvent::NotiFriendUpdate:
        case Enum_QelEvent::Solt3x3Record:
        case Enum_QelEvent::WriteMemberHouseSkin:
        case Enum_QelEvent::WriteMemberHouseItem:
        case Enum_QelEvent::WriteMemberInviteRecord:
            return false;
        default:
            return true;
    }
}

platform::MessagingSettings messagingSettings() {
    const platform::Settings& s = platform::Services::current().settings;
    platform::MessagingSettings m;
    if (auto address = platform::ServerAddress::parse(s.gameServerProduction())) {
        m.serverAddress = address->host;
        m.serverPort = address->port;
    }
    m.applicationId = s.messagingAppId();
    m.appVersion = s.appVersion();
    return m;
}

std::string payloadText(const platform::EventPayload& payload) {
    if (const auto* text = std::get_if<std::string>(&payload)) return *text;
    std::string out = "[";
    if (const auto* list = std::get_if<std::vector<std::string>>(&payload)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (i) out += ",";
            JsonWriter::appendString(out, (*list)[i]);
        }
    }
    return out + "]";
}

std::vector<std::string> payloadList(const platform::EventPayload& payload) {
    if (const auto* list = std::get_if<std::vector<std::string>>(&payload)) return *list;
    if (const auto* text = std::get_if<std::string>(&payload)) return {*text};
    return {};
}

}  // namespace

QelPhoton_Manager::QelPhoton_Manager()
    : webApi(platform::Services::current().web, platform::Services::current().settings.webApiProduction(),
             platform::Services::current().settings.webApiSecretKey()) {}

QelPhoton_Manager::~QelPhoton_Manager() {
    if (client_) client_->removeCallbacks(*this);
}

void QelPhoton_Manager::awake() {
    CurrentSysInfo = Sys_ManageInfo();
    CurrentMemberData = Member_DataInfo();
    CurrentMemberGame = Member_GameInfo();
    QelError = QelErrorInfo();
    engine::Engine* engine = gameObject()->engine();
    if (!engine->claimPersistentInstance(this)) return;  // a second copy: its object goes
    PhotonMgr = this;
    const platform::Settings& settings = platform::Services::current().settings;
    requestTimeout_ = settings.requestTimeoutSeconds();
    client_ = std::make_unique<platform::MessagingClient>(messagingSettings(),
                                                          [](const std::string& line) { engine::Log::debug(line); });
    client_->addCallbacks(*this);
    earth_sql::neighbours.MemberGiftOrderList = &CurrentMemberGame.MemberGiftOrderList;
}

void QelPhoton_Manager::onDestroy() {
    if (PhotonMgr.get() != this) return;
    PhotonMgr.reset();
    if (earth_sql::neighbours.MemberGiftOrderList == &CurrentMemberGame.MemberGiftOrderList)
        earth_sql::neighbours.MemberGiftOrderList = nullptr;
    if (client_) {
        client_->removeCallbacks(*this);
        client_->disconnect();
    }
}

void QelPhoton_Manager::update() {
    if (!client_) return;
    client_->service();
    expireRequests();
}

bool QelPhoton_Manager::inRoom() const { return client_ && client_->state() == platform::ClientState::InRoom; }

std::string QelPhoton_Manager::activeSceneName() const { return engine::SceneManager::activeName(); }

std::string QelPhoton_Manager::recordJson(const RecordDescriptor& d, const void* record) {
    return JsonWriter::write(d, record);
}

// --- Reports ------------------------------------------------------------------------------

void QelPhoton_Manager::post(Enum_QelEvent event, Enum_EventStatus status, const std::string& text) {
    QelEventCallBack.post(event, status, text);
}

std::string QelPhoton_Manager::failText(Enum_QelError code) { return QelError.getQelErrorMsg(code); }

// --- Connection and rooms -----------------------------------------------------------------

void QelPhoton_Manager::InitConnect() {
    // A missing file is left missing: the initialisation chain installs the packaged copy and
    // opens the connection on it (opening first would create an empty file).
    LocalDatabase& database = earth_sql::database();
    if (!database.GetSQLitecon() && std::filesystem::exists(database.path())) {
        std::string error;
        if (!database.open(error)) engine::Log::error("local database: ", error);
    }
    if (!platform::Services::current().device.networkReachable()) {
        post(Enum_QelEvent::QelConnect, Enum_EventStatus::Fail, failText(Enum_QelError::Conn001));
        return;
    }
    post(Enum_QelEvent::QelConnect, Enum_EventStatus::Running, "App網路已開啟。");
    if (!client_) return;
    if (client_->isConnected()) {
        InitProgress += 1;
        post(Enum_QelEvent::QelConnect, Enum_EventStatus::Success, "遊戲伺服器已連線。");
        return;
    }
    if (reviewServer_)
        ConnectToReview();
    else
        client_->connectUsingSettings();
}

void QelPhoton_Manager::ConnectToReview() {
    if (!client_) return;
    const platform::Settings& s = platform::Services::current().settings;
    if (client_->state() != platform::ClientState::Disconnected) switching_ = true;
    client_->disconnect();
    reviewServer_ = true;
    const std::string server = UseDevelopment ? s.gameServerDevelopment() : s.gameServerReview();
    webApi.webApi = UseDevelopment ? s.webApiDevelopment() : s.webApiReview();
    earth_sql::wwwTitle = UseDevelopment ? s.pictureHostDevelopment() : s.pictureHostReview();
    auto address = platform::ServerAddress::parse(server);
    if (!address) {
        engine::Log::error("review server address is not host:port");
        return;
    }
    client_->connectToMaster(address->host, address->port);
}

void QelPhoton_Manager::GoNuTribeRoom() {
    if (client_) client_->leaveRoom(true);
    GoNuTribe = true;
}

void QelPhoton_Manager::GoMyRoom() {
    if (client_) client_->leaveRoom(true);
    GoNuTribe = false;
    GoToMyRoom = true;
}

void QelPhoton_Manager::onConnectedToMaster() {
    post(Enum_QelEvent::QelConnect, Enum_EventStatus::Running, "已連上主伺服器。");
    client_->setSceneSync(true);
    client_->joinLobby();
}

void QelPhoton_Manager::onJoinedLobby() {
    post(Enum_QelEvent::QelConnect, Enum_EventStatus::Running, "已進入遊戲大廳。");
    platform::RoomOptions options;
    options.maxPlayers = 0;
    options.plugins = {kPluginName};
    if (GoNuTribe || activeSceneName() == kVillageRoom)
        client_->joinOrCreateRoom(kVillageRoom, options);
    else
        client_->createRoom("努嚕" + platform::SecureRandom::guid(), options);
    post(Enum_QelEvent::QelConnect, Enum_EventStatus::Running, "建立(加入)：努嚕");
}

void QelPhoton_Manager::onJoinedRoom() {
    post(Enum_QelEvent::QelConnect, Enum_EventStatus::Success, "成功進入：" + client_->roomName());
    if (earth_sql::ReConnect) {
        SendID();
        UpdateMbrMail();
        UpdateSysMail();
        GetmemberFriend();
    }
    GoNuTribe = false;
}

void QelPhoton_Manager::onJoinRoomFailed(platform::RefusalCode /*code*/, const std::string& /*message*/) {
    post(Enum_QelEvent::QelConnect, Enum_EventStatus::Fail, failText(Enum_QelError::Conn003));
}

void QelPhoton_Manager::onDisconnected(platform::DisconnectCause cause) {
    if (switching_ && cause == platform::DisconnectCause::ClientDisconnect) {
        switching_ = false;
        return;
    }
    post(Enum_QelEvent::QelConnect, Enum_EventStatus::Fail, failText(Enum_QelError::Conn002));
}

// --- Sending and time-outs ----------------------------------------------------------------

void QelPhoton_Manager::SendPhotonEvent(Enum_QelEvent event, const platform::EventPayload& content) {
    if (!inRoom()) {
        engine::Log::debug("event ", static_cast<int>(event), " raised outside a room");
        failRequest(event);
        return;
    }
    platform::RaiseOptions options;
    options.receivers = platform::Receivers::All;
    options.targetActors = {platform::kPluginActor};
    options.reliable = true;
    if (!client_->raiseEvent(static_cast<std::uint8_t>(event), content, options)) {
        failRequest(event);
        return;
    }
    if (awaitsAnswer(event)) outstanding_[event].push_back(engine::Time::unscaledTime() + requestTimeout_);
}

void QelPhoton_Manager::answerArrived(Enum_QelEvent event) {
    auto it = outstanding_.find(event);
    if (it == outstanding_.end()) return;
    it->second.pop_front();
    if (it->second.empty()) outstanding_.erase(it);
}

void QelPhoton_Manager::expireRequests() {
    if (outstanding_.empty()) return;
    const double now = engine::Time::unscaledTime();
    std::vector<Enum_QelEvent> expired;
    for (auto& [event, deadlines] : outstanding_) {
        while (!deadlines.empty() && deadlines.front() <= now) {
            deadlines.pop_front();
            expired.push_back(event);
        }
    }
    std::erase_if(outstanding_, [](const auto& entry) { return entry.second.empty(); });
    for (Enum_QelEvent event : expired) {
        engine::Log::debug("no answer to event ", static_cast<int>(event));
        failRequest(event);
    }
}

// --- The dispatcher -----------------------------------------------------------------------

void QelPhoton_Manager::onEvent(std::uint8_t code, const platform::EventPayload& payload, int senderActor) {
    if (senderActor != platform::kPluginActor) {
        engine::Log::debug("event ", static_cast<int>(code), " from actor ", senderActor, " dropped");
        return;
    }
    if (code > 199) return;
    Enum_QelEvent event = Enum_QelEvent::None;
    QelShare::CheckEnum(static_cast<std::int32_t>(code), event);
    if (event == Enum_QelEvent::None) {
        // Unlisted numbers of the protocol's range are passed over; 0 and 123 to 199 are unknown.
        if (code != 0 && code < 123) return;
        post(Enum_QelEvent::None, Enum_EventStatus::Fail, "未知的回傳事件");
        return;
    }
    answerArrived(event);
    if (std::holds_alternative<std::monostate>(payload)) {
        post(event, Enum_EventStatus::Fail, "未知的回傳值");
        // A chain step whose answer came empty would otherwise wait for ever.
        if (waitingStep_ == event) failRequest(event);
        return;
    }
    dispatch(event, payload);
}

void QelPhoton_Manager::dispatch(Enum_QelEvent event, const platform::EventPayload& payload) {
    using E = Enum_QelEvent;
    const auto ack = [this](E number) { post(number, Enum_EventStatus::Success, ""); };
    switch (event) {
        case E::GetMemberToken:
            handleToken(payloadText(payload));
            break;
        case E::GetSysInfo:
            GetSysInfo(payloadText(payload));
            break;
        case E::GetMemberAuthID:
            handleMemberId(payloadText(payload));
            break;
        case E::GetMemberData:
            GetMemberData(payloadText(payload));
            break;
        case E::GetMemberData2:
            handleSearchFriend(payloadText(payload));
            break;
        case E::GetMemberMascotSkin:
            ack(event);
            handleTableReply(event, payloadList(payload));
            break;
        case E::GetMemberFarm:
        case E::GetMemberFarmSkin:
        case E::GetMemberFarmTool:
        case E::GetMemberFarmEvent:
        case E::GetMemberFarmLand:
        case E::GetMemberSeed:
        case E::GetMemberTool:
        case E::GetMemberSkill:
        case E::GetMemberMascot:
        case E::GetMemberMascotEvent:
        case E::GetMemberHarvest:
        case E::GetMemberSuccess:
        case E::UpdateSysFarm:
        case E::UpdateSysFarmSkin:
        case E::UpdateSysSeed:
        case E::UpdateSysTool:
        case E::UpdateSysSkill:
        case E::UpdateSysWeather:
        case E::UpdateSysMascot:
        case E::UpdateSysMascotSkin:
        case E::UpdateSysBug:
        case E::UpdateAIMood:
        case E::UpdateSysOut:
            handleTableReply(event, payloadList(payload));
            break;
        case E::GetMemberGiftOrder:
            handleGiftOrderList(payload);
            earth_sql::LoadingOrderOK += 1;
            earth_sql::loadingIsOK();
            break;
        case E::GetMemberFriend:
            handleFriendList(payloadList(payload));
            post(event, Enum_EventStatus::Success, payloadText(payload));
            break;
        case E::UpdateWeatherEvent:
            handleWeatherEvent(payloadList(payload));
            break;
        case E::UpdateSysGift:
            handleGiftCatalogue(payloadList(payload));
            break;
        case E::WriteMemberData:
            ack(event);
            earth_sql::loadingIsOK();
            break;
        case E::WriteMemberFarmSkin:
            ack(E::WriteMemberFarmSkinToSQLite);
            earth_sql::loadingIsOK();
            break;
        case E::WriteMemberFarmTool:
        case E::DelMemberFarmTool:
            ack(E::WriteMemberFarmToolToSQLite);
            break;
        case E::WriteMemberFarmEvent:
            ack(E::WriteMemberFarmEventToSQLite);
            break;
        case E::WriteMemberFarmLand:
            ack(E::WriteMemberFarmLandToSQLite);
            break;
        case E::WriteMemberSeed:
            ack(E::WriteMemberSeedToSQLite);
            earth_sql::loadingIsOK();
            break;
        case E::WriteMemberTool:
            ack(E::WriteMemberToolToSQLite);
            earth_sql::loadingIsOK();
            break;
        case E::WriteMemberSkill:
            ack(E::WriteMemberSkillToSQLite);
            break;
        case E::WriteMemberMascot:
            ack(E::WriteMemberMascotToSQLite);
            break;
        case E::WriteMemberMascotSkin:
            ack(E::WriteMemberMascotSkin);
            break;
        case E::WriteMemberMascotEvent:
            ack(E::WriteMemberMascotEventToSQLite);
            break;
        case E::WriteMemberHarvest:
            ack(E::WriteMemberHarvestToSQLite);
            break;
        case E::WriteMemberGiftOrder:
            handleGiftOrderAnswer(payloadText(payload));
            break;
        case E::WriteMemberFriend:
        case E::DelMemberFriend:
        case E::GetSenderMail:
        case E::WriteMemberMail:
            post(event, Enum_EventStatus::Success, payloadText(payload));
            break;
        case E::GetWebRank:
            handleRanking(payloadText(payload));
            break;
        case E::GetSysMail:
            handleSysMail(payloadList(payload));
            break;
        case E::GetMemberMail:
            handleMbrMail(payloadList(payload));
            break;
        case E::SetSysMail:
        case E::SetMemberMail:
            earth_sql::loadingIsOK();
            break;
        case E::SysWorkEventRepteat:
            handleWorkEventCheck(payloadText(payload));
            break;
        case E::SysWorkEventWrite:
            handleWorkEventWrite(payloadText(payload));
            break;
        case E::NoticeSysMailUpdate:
            UpdateSysMail();
            break;
        case E::NoticeMemberMailUpdate:
            UpdateMbrMail();
            break;
        case E::SendID:
            UpdateData_CallBack(E::SendID);
            break;
        case E::UpdatePublicChat:
            post(event, Enum_EventStatus::Success, payloadText(payload));
            break;
        case E::UpdateFriendChat:
            UpdateFriendChat(payloadText(payload));
            break;
        case E::UpdateOnlinePlayer: {
            const std::string text = payloadText(payload);
            if (neighbours.UI_FriendList) {
                std::vector<std::string> ids;
                std::size_t start = 0;
                while (true) {
                    std::size_t comma = text.find(',', start);
                    ids.push_back(text.substr(start, comma - start));
                    if (comma == std::string::npos) break;
                    start = comma + 1;
                }
                neighbours.UI_FriendList->PlayerList() = std::move(ids);
            }
            post(event, Enum_EventStatus::Success, text);
            break;
        }
        case E::NotiFriendUpdate:
            if (!CurrentMemberData.mbr_id.empty() && payloadText(payload) == CurrentMemberData.mbr_id)
                GetmemberFriend();
            break;
        case E::InitChatRecord:
            if (neighbours.ChatBox) QelShare::InitChatRecord(payloadText(payload), neighbours.ChatBox->chatInfos());
            break;
        case E::FriendChatRecord:
            handleFriendChatRecord(payloadText(payload));
            post(event, Enum_EventStatus::Success, payloadText(payload));
            break;
        case E::GetMemberPlayCount:
        case E::GetMemberItem:
        case E::GetMemberHouseSkin:
        case E::GetMemberHouseItem:
            handleOutsideChain(event, payloadList(payload));
            break;
        case E::WriteMemberPlayCount:
        case E::WriteMemberItem:
            ack(event);
            break;
        case E::ExistMemberAuthID:
            handleExistAnswer(payloadText(payload));
            break;
        case E::GetMemberInviteRecord:
            GetInviteRecord(payloadList(payload));
            break;
        default:
            break;
    }
}

void QelPhoton_Manager::bind(engine::TypeBuilder<QelPhoton_Manager>& type) {
    type.field("UseDevelopment", &QelPhoton_Manager::UseDevelopment);
}
