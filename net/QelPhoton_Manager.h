#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/Enum_ApiCode.h"
#include "model/Enum_QelError.h"
#include "model/Enum_RankItem.h"
#include "model/Guid.h"
#include "model/Mbr_Mail.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Friend.h"
#include "model/Member_Harvest.h"
#include "model/Member_HouseSkin.h"
#include "model/Member_House_Item.h"
#include "model/Member_Invite_Record.h"
#include "model/Member_Item.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/Member_Mascot_Skin.h"
#include "model/Member_Play_Count.h"
#include "model/Member_Purchase.h"
#include "model/Member_Seed.h"
#include "model/Member_Skill.h"
#include "model/Member_Success.h"
#include "model/Member_Tool.h"
#include "model/QelErrorInfo.h"
#include "model/Sys_Gift_Order.h"
#include "model/Sys_Mail.h"
#include "model/Sys_ManageInfo.h"
#include "model/Sys_Work_Event.h"
#include "model/WebApi.h"
#include "net/QelEventCallBack.h"
#include "platform/messaging/MessagingCallbacks.h"
#include "platform/messaging/MessagingClient.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ChatBoxPort;
class MoldingShopPort;
class NuTripeGetPlayerDataPort;
class PlayCountCheckPort;
class ScanCameraPort;
class UI_FriendChatPort;
class GiftRecordPort;
class UI_FriendListPort;
struct Chat_PrivateInfo;
struct Web_Rank;

// The client end of the link to the game server: one component for the whole run (on the
// object "PhotonManager", kept across scene loads) that owns the messaging connection and its
// room, the member record, the server's control record and the status callback through which
// every outcome reaches the game; the player's downloaded lists go to the state hub. Requests never return their outcome; it
// arrives as a report on QelEventCallBack. Main thread only: the messaging client is serviced
// once per frame by update(), and every callback and report happens inside that call or
// inside the request that caused it.
class QelPhoton_Manager : public engine::Component, public platform::MessagingCallbacks {
public:
    static void bind(engine::TypeBuilder<QelPhoton_Manager>& type);

    // The village room and scene, and the server plug-in every room names.
    static constexpr const char* kVillageRoom = "NuTribe";
    static constexpr const char* kPluginName = "CustomRaiseEventPlugin";
    static constexpr std::uint16_t kReviewPort = 4530;

    // The static holders of later subsystems that replies fill; one that is not registered
    // keeps nothing.
    struct Neighbours {
        MoldingShopPort* MoldingShop = nullptr;
        UI_FriendListPort* UI_FriendList = nullptr;
        UI_FriendChatPort* UI_FriendChat = nullptr;
        ChatBoxPort* ChatBox = nullptr;
        ScanCameraPort* ScanCamera = nullptr;
        NuTripeGetPlayerDataPort* NuTripeGetPlayerData = nullptr;
        PlayCountCheckPort* PlayCountCheck = nullptr;
        GiftRecordPort* GiftRecord = nullptr;
    };
    static Neighbours neighbours;

    // One step of a start-up chain: its number and the action that starts it, in order.
    using StepTable = std::vector<std::pair<Enum_QelEvent, std::function<void()>>>;

    ::QelEventCallBack QelEventCallBack;
    float InitProgress = 0;
    Sys_ManageInfo CurrentSysInfo;
    Member_DataInfo CurrentMemberData;
    // The public profile of the member last found by SearchFriend.
    Member_DataInfo SearchedMember;
    StepTable EventActionDic;
    QelErrorInfo QelError;
    static engine::Ref<QelPhoton_Manager> PhotonMgr;
    bool UseDevelopment = false;
    std::function<void()> pass;
    std::function<void()> fail;
    bool GoNuTribe = false;
    bool GoToMyRoom = false;
    // The web interface; its address follows the server in use.
    WebApi webApi;

    QelPhoton_Manager();
    ~QelPhoton_Manager() override;

    // The one instance, or null.
    static QelPhoton_Manager* instance() { return PhotonMgr.get(); }
    // The messaging client (made when the component wakes).
    platform::MessagingClient* client() { return client_.get(); }

    // --- Connection and rooms -----------------------------------------------------------------
    void InitConnect();
    void ConnectToReview();
    void GoNuTribeRoom();
    void GoMyRoom();
    bool inRoom() const;

    // --- Event protocol -----------------------------------------------------------------------
    // Raises one event to the room's plug-in. A request raised outside a room fails at once, and
    // one whose answer does not come within the request time-out fails then.
    void SendPhotonEvent(Enum_QelEvent event, const platform::EventPayload& content);
    // One event received in the room, taken by the reply and acknowledgement tables.
    void onEvent(std::uint8_t code, const platform::EventPayload& payload, int senderActor) override;
    // Posts a report on the status callback.
    void post(Enum_QelEvent event, Enum_EventStatus status, const std::string& text);
    // The failure text of a code ("代碼：" + its name), recorded as the last error.
    std::string failText(Enum_QelError code);

    // --- Start-up chains ----------------------------------------------------------------------
    void InitData();
    void InitData_ActionStart(Enum_QelEvent evt);
    void InitData_CallBack(Enum_QelEvent evt);
    void InitAppRecord();
    void InitSQLiteDefault();
    void CheckSysVersion();
    void UpdateData_ActionStart(Enum_QelEvent evt);
    void UpdateData_CallBack(Enum_QelEvent evt);
    void UpdateSQLiteDefault();
    // Reads the packaged database copy in a routine of the link; `done` gets its bytes (empty
    // when unreadable) in a later frame.
    void readPackaged(std::function<void(const std::vector<std::uint8_t>&)> done);
    // Replaces the local database file with the packaged bytes: written beside it, the
    // connection closed, renamed over it and opened again. False keeps the old file.
    static bool installPackagedDatabase(const std::vector<std::uint8_t>& bytes, std::string& error);
    // The step the running chain waits for, if any.
    std::optional<Enum_QelEvent> waitingStep() const { return waitingStep_; }

    // --- Identity, log-in and control ---------------------------------------------------------
    bool GetMemberToken(Enum_ApiCode code, const Member_DataInfo& member, std::string& QelToken);
    bool SendScretCode(const std::string& code);
    bool GetMemberCode(std::string& MemberCode);
    void GetSysInfo();
    void GetSysInfo(const std::string& transfer);
    void GetMemberData();
    void GetMemberData(const std::string& transfer);
    std::string GetMemberToken(const std::string& transfer);
    void saveToken(const std::string& token);
    void GetMemberID();
    void ExistMemberAuthID(const std::string& ID, std::function<void()> Pass, std::function<void()> Fail);
    void WriteInviteRecord(const std::vector<Member_Invite_Record>& invite_Records);
    void GetInviteRecord();
    void GetInviteRecord(const std::vector<std::string>& CustomData);
    // The slot machine's play record (its record type belongs to the mini-games).
    template <class T> void Solt3x3RecordSend(const T& solt3X3) {
        SendPhotonEvent(Enum_QelEvent::Solt3x3Record, recordJson(T::descriptor(), &solt3X3));
    }
    // Compares two versions component by component as integers: <0, 0 or >0; nullopt when
    // either is not digits separated by dots.
    static std::optional<int> compareVersions(const std::string& a, const std::string& b);

    // --- System tables ------------------------------------------------------------------------
    void UpdateSysFarm();
    void UpdateSysFarmSkin();
    void UpdateSysSeed();
    void UpdateSysTool();
    void UpdateSysSkill();
    void UpdateSysWeather();
    void UpdateSysMascot();
    void UpdateSysMascotSkin();
    void UpdateSysBug();
    void UpdateWeatherEvent();
    void CallSysGift();
    void UpdateAIMood();
    void UpdateSysOut();

    // --- Social, mail, chat and ranking -------------------------------------------------------
    void AddFriend(const std::vector<Member_Friend>& member_Friends, const std::string& ID);
    void DelFriend(const std::vector<Member_Friend>& member_Friends, const std::string& ID);
    void SearchFriend(const std::string& FriendID);
    void GetmemberFriend();
    void GetFriendChatRecord();
    void SendID();
    void SendChat(const std::string& Message);
    void SendFriendChat(const Chat_PrivateInfo& Json);
    void UpdateSysMail();
    void UpdateMbrMail();
    void WriteSysMail(const Sys_Mail& sys_Mails);
    void WriteMbrMail(const Mbr_Mail& mbr_Mails);
    void SendGift(const Mbr_Mail& mbr_Mails, const std::string& ID);
    void GetSenderRecord();
    void GetRanking(Enum_RankItem rankItem);
    // Shows the row's "IsMe" mark when the ranked member is the player.
    void ShowIsme(const std::string& id, engine::GameObject& row);
    void CheckSysWorkEvent(const Sys_Work_Event& _Event);
    void WriteSysWorkEnent(const Sys_Work_Event& _Event);
    void GetGiftOrder();
    // The private-chat history file of the player, or empty when the member id is not all
    // decimal digits (such an id is refused and logged).
    std::string chatHistoryPath() const;

    // --- Member tables ------------------------------------------------------------------------
    void GetMemberFarm();
    void GetMemberFarmSkin();
    void GetMemberFarmTool();
    void GetMemberFarmEvent();
    void GetMemberFarmLand();
    void GetMemberSeed();
    void GetMemberTool();
    void GetMemberSkill();
    void GetMemberMascot();
    void GetMemberMascotSkin();
    void GetMemberMascotEvent();
    void GetMemberHarvest();
    void GetMemberSuccess();
    void GetMemberPlayCount();
    void GetMemberitem();
    void GetMemberHouseSkin();
    void GetMemberHouseItem();

    // --- Member uploads and deletions ---------------------------------------------------------
    void WriteMemberData();
    void WriteMemberAccount();
    void WriteMemberFarm(const std::vector<Member_Farm>& list);
    void WriteMemberFarmSkin(const std::vector<Member_Farm_Skin>& list);
    void WriteMemberFarmTool(const std::vector<Member_Farm_Tool>& list);
    void DelMemberFarmTool(const std::vector<Member_Farm_Tool>& list);
    void WriteMemberFarmEvent(const std::vector<Member_Farm_Event>& list);
    void DelMemberFarmEvent(const std::vector<Member_Farm_Event>& list);
    void WriteMemberFarmLand(const std::vector<Member_Farm_Land>& list);
    void WriteMemberSeed(const std::vector<Member_Seed>& list);
    void WriteMemberTool(const std::vector<Member_Tool>& list);
    void WriteMemberSkill(const std::vector<Member_Skill>& list);
    void WriteMemberMascot(std::vector<Member_Mascot>& list);
    void WriteMemberMascotSkin(const std::vector<Member_Mascot_Skin>& list);
    void WriteMemberMascotEvent(const std::vector<Member_Mascot_Event>& list);
    void DelMemberMascotEvent(const std::vector<Guid>& list);
    void WriteMemberHarvest(const std::vector<Member_Harvest>& list);
    void DelMemberHarvest(const std::vector<Member_Harvest>& list);
    void WriteMemberPurchase(const Member_Purchase& purchase);
    void WriteMemberGiftOrder(const Sys_Gift_Order& order);
    void WriteMemberSuccess(const std::vector<Member_Success>& list);
    void WriteMemberPlayCount(const std::vector<Member_Play_Count>& list);
    void WriteMemberItem(const std::vector<Member_Item>& list);
    template <class T> void WriteData(const std::vector<T>& Data, Enum_QelEvent Event) {
        std::vector<std::string> texts;
        texts.reserve(Data.size());
        for (const T& record : Data) texts.push_back(recordJson(T::descriptor(), &record));
        SendPhotonEvent(Event, texts);
    }

    // --- Messaging callbacks ------------------------------------------------------------------
    void onConnectedToMaster() override;
    void onJoinedLobby() override;
    void onJoinedRoom() override;
    void onJoinRoomFailed(platform::RefusalCode code, const std::string& message) override;
    void onDisconnected(platform::DisconnectCause cause) override;

    // Seconds a request waits for its answer (the request time-out setting).
    double requestTimeout() const { return requestTimeout_; }
    // Whether a request sent is still waiting for its answer.
    bool awaitingAnswers() const { return !outstanding_.empty(); }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    enum class Chain { None, Init, Update };

    static std::string recordJson(const RecordDescriptor& d, const void* record);
    std::string activeSceneName() const;
    // The next hello carries the token of the app record, so that the server knows the player
    // from the connection's first frame (also when it comes back after a drop).
    void presentHeldToken();
    // Reports an event that will never be answered: the chain step or the request fails.
    void failRequest(Enum_QelEvent event);
    void expireRequests();
    void answerArrived(Enum_QelEvent event);
    void runStep(Chain chain, Enum_QelEvent evt);
    void chainStepDone(Chain chain, Enum_QelEvent evt);
    void chainFail(Enum_QelEvent statusEvent, const std::string& text);
    bool readTokenOrFail(Enum_QelError noRecordCode, std::string& token);
    void sendByToken(Enum_QelEvent event, Enum_QelError noRecordCode);
    void sendByTokenUnchecked(Enum_QelEvent event);
    void sendFarmList(Enum_QelEvent event);
    std::string ownGuid() const { return CurrentMemberData.gu_id.toString(); }

    // The reply table and the acknowledgement table (QelPhoton_Manager_Replies.cpp).
    struct Reply;
    struct Acknowledgement;
    static const std::vector<Reply>& replies();
    static const std::vector<Acknowledgement>& acknowledgements();
    void take(const Reply& row, const platform::EventPayload& payload);
    void downloadFailed(const Reply& row);
    void acknowledge(const Acknowledgement& row, const platform::EventPayload& payload);

    void handleMemberId(const std::string& text);
    void handleToken(const std::string& text);
    void handleGiftOrderAnswer(const std::string& text);
    void handlePurchaseAnswer(const std::vector<std::string>& data);
    bool OrderGiftJudge(const std::string& text);
    void handleGiftCatalogue(const std::vector<std::string>& data);
    void handleGiftOrderList(const platform::EventPayload& payload);
    void handleRanking(const std::string& text);
    // One page of the profile card's rankings under its "ListPos", in place of its loading mark.
    void drawRanking(const Web_Rank& rank, engine::GameObject& listPos);
    void handleWorkEventCheck(const std::string& text);
    void handleWorkEventWrite(const std::string& text);
    void handleSearchFriend(const std::string& text);
    void handleFriendNotice(const std::string& memberId);
    void handleOnlinePlayers(const std::string& text);
    void handlePublicChatRecord(const std::string& text);
    void handleFriendChatRecord(const std::string& text);
    void UpdateFriendChat(const std::string& Data);
    void handleSenderRecord(const std::vector<std::string>& data);
    void handleExistAnswer(const std::string& text);
    void showMessageBox(const std::string& text);

    std::unique_ptr<platform::MessagingClient> client_;
    double requestTimeout_ = 30;
    // Deadlines of the requests that wait for an answer, by event number, oldest first.
    std::map<Enum_QelEvent, std::deque<double>> outstanding_;
    Chain chain_ = Chain::None;
    std::optional<Enum_QelEvent> waitingStep_;
    // The review or development switch drops the connection on purpose: that drop is not a
    // failure to report.
    bool switching_ = false;
    bool reviewServer_ = false;
};
