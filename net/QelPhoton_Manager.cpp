/*
 * Runs the game's link to its server: connecting, entering lobby and room, raising events and
 * timing out those that expect an answer. The client is created in awake and driven from update,
 * which also expires requests and starts a retry that is due. The client's callbacks carry a
 * connection from master to lobby to room, and outcomes are posted to the subscribers of the
 * status callback. Because a discarded copy has no client, entry points check client_ before using
 * it.
 */
#include "net/QelPhoton_Manager.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "model/AppRecord.h"
#include "model/JsonWriter.h"
#include "model/LocalDatabase.h"
#include "net/ConnectRetry.h"
#include "platform/SecureRandom.h"
#include "platform/messaging/ServerAddress.h"
#include "platform/services/Services.h"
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
            return false;
        // An event not listed above gets a deadline, so a new fire-and-forget event must be added
        // to the list or it will end in failRequest after the time-out.
        default:
            return true;
    }
}

// Gathers the client's settings from the current services. An address that does not parse leaves
// host and port at their defaults instead of stopping the start-up.
platform::MessagingSettings messagingSettings() {
    const platform::Settings& s = platform::Services::current().settings;
    platform::MessagingSettings m;
    if (auto address = platform::ServerAddress::parse(s.gameServerProduction())) {
        m.serverAddress = address->host;
        m.serverPort = address->port;
    }
    m.applicationId = s.messagingAppId();
    m.appVersion = s.appVersion();
    m.hostPublicKey = s.gameServerPublicKey();
    return m;
}

}  // namespace

// Starts on the production web address; ConnectToReview overwrites webApi.webApi when it switches
// back ends.
QelPhoton_Manager::QelPhoton_Manager()
    : webApi(platform::Services::current().web, platform::Services::current().settings.webApiProduction(),
             platform::Services::current().settings.webApiSecretKey()) {}

QelPhoton_Manager::~QelPhoton_Manager() {
    // Unregistered before the members go, so the client cannot call into a half-destroyed manager.
    if (client_) client_->removeCallbacks(*this);
}

void QelPhoton_Manager::awake() {
    CurrentSysInfo = Sys_ManageInfo();
    CurrentMemberData = Member_DataInfo();
    QelError = QelErrorInfo();
    engine::Engine* engine = gameObject()->engine();
    if (!engine->claimPersistentInstance(this)) return;  // a second copy: its object goes
    PhotonMgr = this;
    const platform::Settings& settings = platform::Services::current().settings;
    requestTimeout_ = settings.requestTimeoutSeconds();
    // Created after the claim, so a second copy gets no client and its update does nothing.
    client_ = std::make_unique<platform::MessagingClient>(messagingSettings(),
                                                          [](const std::string& line) { engine::Log::debug(line); });
    client_->addCallbacks(*this);
}

void QelPhoton_Manager::onDestroy() {
    // A discarded second copy must not clear the reference to the live link.
    if (PhotonMgr.get() != this) return;
    PhotonMgr.reset();
    if (client_) {
        // Callbacks come off first, so the disconnect below is not reported to a manager that is
        // being destroyed.
        client_->removeCallbacks(*this);
        client_->disconnect();
    }
}

void QelPhoton_Manager::update() {
    if (!client_) return;
    client_->service();
    expireRequests();
    // due() uses up the retry, so the state is tested first: a retry that falls due in another
    // state stays scheduled.
    if (client_->state() == platform::ClientState::Disconnected &&
        net::ConnectRetry::link.due(engine::Time::unscaledTime()))
        InitConnect();
}

bool QelPhoton_Manager::inRoom() const { return client_ && client_->state() == platform::ClientState::InRoom; }

std::string QelPhoton_Manager::activeSceneName() const { return engine::SceneManager::activeName(); }

// The pointer carries no type, so the record must be an object of the type that d describes.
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
    // An existing connection is reported as a success, without opening another.
    if (client_->isConnected()) {
        InitProgress += 1;
        post(Enum_QelEvent::QelConnect, Enum_EventStatus::Success, "遊戲伺服器已連線。");
        return;
    }
    // Marked before connecting, because ConnectRetry schedules a retry just for a failure during
    // an open attempt.
    net::ConnectRetry::link.attempting();
    // Once the review back end has been chosen, later retries come through here and stay on it.
    if (reviewServer_) {
        ConnectToReview();
    } else {
        presentHeldToken();
        client_->connectUsingSettings();
    }
}

// Reads the token from the saved record before each connect, so one stored since the last attempt
// is the one presented.
void QelPhoton_Manager::presentHeldToken() {
    AppRecordClass record;  // a missing record holds no token
    AppRecord(platform::Services::current().saveStore).getAppRecord(record, false);
    client_->setToken(record.QELtoken);
}

// Moves the game server, web interface and picture host together to the review back end, or to the
// development one when UseDevelopment is set, then connects. The two addresses are replaced before
// the server address is parsed, so they stay switched even if parsing fails.
void QelPhoton_Manager::ConnectToReview() {
    if (!client_) return;
    const platform::Settings& s = platform::Services::current().settings;
    // Raised before disconnecting, so that onDisconnected can tell this deliberate drop from a
    // failure. If the client is already disconnected the flag stays as it is, or it could swallow
    // a later drop.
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
    presentHeldToken();
    client_->connectToMaster(address->host, address->port);
}

// Steers the next lobby entry: with GoNuTribe set, onJoinedLobby goes to the village room instead
// of creating a new one.
void QelPhoton_Manager::GoNuTribeRoom() {
    if (client_) client_->leaveRoom(true);
    GoNuTribe = true;
}

// Clears GoNuTribe so that the next lobby entry creates a new room. The village must no longer be
// the active scene by then, since onJoinedLobby also chooses the village by scene name.
void QelPhoton_Manager::GoMyRoom() {
    if (client_) client_->leaveRoom(true);
    GoNuTribe = false;
    GoToMyRoom = true;
}

void QelPhoton_Manager::onConnectedToMaster() {
    // Closes the attempt and resets the delays; a drop after this point is still posted as a
    // failure but schedules no retry.
    net::ConnectRetry::link.connected();
    post(Enum_QelEvent::QelConnect, Enum_EventStatus::Running, "已連上主伺服器。");
    client_->setSceneSync(true);
    client_->joinLobby();
}

void QelPhoton_Manager::onJoinedLobby() {
    post(Enum_QelEvent::QelConnect, Enum_EventStatus::Running, "已進入遊戲大廳。");
    platform::RoomOptions options;
    options.maxPlayers = 0;
    options.plugins = {kPluginName};
    // The village is one shared room under a fixed name, created by whoever comes first. Otherwise
    // a fresh guid in the name keeps the new room apart from others.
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
    // The request for the village is used up by entering a room; left set, it would send the next
    // lobby entry there again.
    GoNuTribe = false;
}

void QelPhoton_Manager::onJoinRoomFailed(platform::RefusalCode /*code*/, const std::string& /*message*/) {
    post(Enum_QelEvent::QelConnect, Enum_EventStatus::Fail, failText(Enum_QelError::Conn003));
}

void QelPhoton_Manager::onDisconnected(platform::DisconnectCause cause) {
    // The drop caused by ConnectToReview is swallowed once. Returning before ConnectRetry is told
    // keeps the attempt open, so a failure of the new connection can still schedule a retry.
    if (switching_ && cause == platform::DisconnectCause::ClientDisconnect) {
        switching_ = false;
        return;
    }
    // A server that is away, restarting or too busy for now may answer later; one that refused
    // who the game is (its key, version or application) will not.
    using C = platform::DisconnectCause;
    const bool passing = cause == C::ConnectFailed || cause == C::Timeout || cause == C::ServerShutdown ||
                         cause == C::DisconnectByServer;
    net::ConnectRetry::link.disconnected(engine::Time::unscaledTime(), passing);
    post(Enum_QelEvent::QelConnect, Enum_EventStatus::Fail, failText(Enum_QelError::Conn002));
}

// --- Sending and time-outs ----------------------------------------------------------------

void QelPhoton_Manager::SendPhotonEvent(Enum_QelEvent event, const platform::EventPayload& content) {
    // An event that cannot be sent fails at once and gets no deadline, so expireRequests does not
    // fail it a second time.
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
    // Deadlines queue per event in sending order with the same time-out, so the front one is the
    // earliest. With a time-out of 10, an event raised at 100 expires at 110.
    if (awaitsAnswer(event)) outstanding_[event].push_back(engine::Time::unscaledTime() + requestTimeout_);
}

// Only the event kind is known here, so an answer settles the oldest pending request of that kind.
// One that finds nothing pending, for instance after its deadline, is ignored.
void QelPhoton_Manager::answerArrived(Enum_QelEvent event) {
    auto it = outstanding_.find(event);
    if (it == outstanding_.end()) return;
    it->second.pop_front();
    // Emptied queues are dropped here and in expireRequests, which lets pop_front above count on
    // an entry.
    if (it->second.empty()) outstanding_.erase(it);
}

void QelPhoton_Manager::expireRequests() {
    if (outstanding_.empty()) return;
    const double now = engine::Time::unscaledTime();
    // Expired events are collected first and failed after the loops, because a failure handler
    // that sends again would change outstanding_ during the iteration.
    std::vector<Enum_QelEvent> expired;
    for (auto& [event, deadlines] : outstanding_) {
        // With deadlines 5, 8 and 20 at time 9, the first two expire, the event is failed twice
        // and 20 stays queued.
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

void QelPhoton_Manager::bind(engine::TypeBuilder<QelPhoton_Manager>& type) {
    // Lets a scene file choose between the development and review back ends that ConnectToReview
    // picks from.
    type.field("UseDevelopment", &QelPhoton_Manager::UseDevelopment);
}
