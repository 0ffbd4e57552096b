#include "server/GamePlugin.h"

#include <chrono>
#include <exception>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "model/JsonReader.h"
#include "model/JsonWriter.h"
#include "model/Member_Farm.h"
#include "model/Member_Farm_Event.h"
#include "model/Member_Farm_Land.h"
#include "model/Member_Farm_Skin.h"
#include "model/Member_Farm_Tool.h"
#include "model/Member_Harvest.h"
#include "model/Member_HouseSkin.h"
#include "model/Member_House_Item.h"
#include "model/Member_Item.h"
#include "model/Member_Mascot.h"
#include "model/Member_Mascot_Event.h"
#include "model/Member_Mascot_Skin.h"
#include "model/Member_Play_Count.h"
#include "model/Member_Seed.h"
#include "model/Member_Skill.h"
#include "model/Member_Success.h"
#include "model/Member_Tool.h"
#include "model/Sys_Gift_Order.h"
#include "model/Sys_ManageInfo.h"
#include "platform/JsonText.h"
#include "platform/messaging/PackedPayload.h"
#include "server/Envelope.h"
#include "server/MessagingHost.h"
#include "server/RecordTexts.h"

namespace server {
namespace {

const std::string* textOf(const platform::EventPayload& p) { return std::get_if<std::string>(&p); }
const std::vector<std::string>* arrayOf(const platform::EventPayload& p) {
    return std::get_if<std::vector<std::string>>(&p);
}

// The member a record of a member table belongs to: by its member GUID, or by the farm it
// lies on.
template <class T> bool belongsTo(const T& record, const Guid& member, const std::set<Guid>& farms) {
    if constexpr (requires { record.mbr_gu_id; }) {
        return record.mbr_gu_id == member;
    } else {
        return farms.count(record.mf_gu_id) > 0;
    }
}

// What a stored record may hold beyond its owner; "" when it is sound. A prop stock names a
// catalogue prop and never holds fewer than none.
template <class T> std::string unsound(const T&, const Catalogue&) { return {}; }
std::string unsound(const Member_Tool& stock, const Catalogue& catalogue) {
    if (stock.mt_count < 0) return "a prop stock below zero";
    for (const Sys_Tool& tool : catalogue.tools())
        if (tool.gu_id == stock.st_gu_id) return {};
    return "a prop stock of no catalogue prop";
}

}  // namespace

GamePlugin::GamePlugin(const GameServerConfig& config, ServerStore& store, MemberAccounts& accounts,
                       const Catalogue& catalogue, std::function<void()> wake)
    : config_(config),
      store_(store),
      accounts_(accounts),
      catalogue_(catalogue),
      stocks_(store, accounts, catalogue),
      social_(config, store, accounts, catalogue, stocks_),
      grocery_(store, accounts, catalogue),
      exchange_(accounts),
      market_(store, accounts, catalogue),
      pickups_(store, accounts, catalogue, [this] { return now(); }),
      village_(store),
      wake_(std::move(wake)),
      worker_([this] { work(); }) {}

DateTime GamePlugin::now() const { return config_.clock ? config_.clock() : localNow(); }

std::string GamePlugin::envelope(const std::vector<std::string>& data, const std::string& result) const {
    return makeEnvelope(data, result, now());
}

void GamePlugin::answer(Request& r, const platform::EventPayload& payload) {
    r.host.answer(r.sender, static_cast<std::uint8_t>(r.event), payload);
}

void GamePlugin::refuse(Request& r, const std::string& reason) {
    log("game plug-in: event " + std::to_string(static_cast<int>(r.event)) + " of session " + std::to_string(r.sender) +
        " refused: " + reason);
    answer(r, std::monostate{});
}

const GamePlugin::Binding* GamePlugin::bound(SessionId sender) const {
    auto it = bindings_.find(sender);
    return it == bindings_.end() ? nullptr : &it->second;
}

const GamePlugin::Binding* GamePlugin::byToken(Request& r) {
    const std::string* token = textOf(r.payload);
    if (!token) return nullptr;
    // A bound session needs to know only whose token it is; the member record is read to bind.
    auto it = bindings_.find(r.sender);
    if (it != bindings_.end()) {
        const auto member = accounts_.guidOfToken(*token);
        return member && *member == it->second.member ? &it->second : nullptr;
    }
    auto member = accounts_.byToken(*token);
    if (!member) return nullptr;
    return &bind(r.sender, member->gu_id, member->mbr_id);
}

GamePlugin::Binding& GamePlugin::bind(SessionId sender, const Guid& member, const std::string& memberId) {
    Binding& b = bindings_[sender];
    b.member = member;
    b.memberId = memberId;
    return b;
}

void GamePlugin::onSessionOpened(MessagingHost& /*host*/, const SessionInfo& session, const std::string& token) {
    post({Job::Kind::Opened, session.id, 0, token, {}});
}

void GamePlugin::onSessionClosed(MessagingHost& /*host*/, const SessionInfo& session) {
    post({Job::Kind::Closed, session.id, 0, {}, {}});
    onlineChanged_ = true;
    online_.current = false;
}

bool GamePlugin::fromCatalogue(std::uint8_t code) {
    using E = Enum_QelEvent;
    switch (static_cast<E>(code)) {
        case E::GetSysInfo:
        case E::UpdateSysFarm:
        case E::UpdateSysFarmSkin:
        case E::UpdateSysSeed:
        case E::UpdateSysTool:
        case E::UpdateSysSkill:
        case E::UpdateSysWeather:
        case E::UpdateSysMascot:
        case E::UpdateSysMascotSkin:
        case E::UpdateSysBug:
        case E::UpdateWeatherEvent:
        case E::UpdateAIMood:
        case E::UpdateSysOut:
            return true;
        default:
            return false;
    }
}

bool GamePlugin::onlyReads(std::uint8_t code) {
    using E = Enum_QelEvent;
    if (fromCatalogue(code)) return true;
    switch (static_cast<E>(code)) {
        case E::GetMemberData2:
        case E::GetMemberFarm:
        case E::GetMemberFarmSkin:
        case E::GetMemberFarmTool:
        case E::GetMemberFarmEvent:
        case E::GetMemberFarmLand:
        case E::GetMemberSeed:
        case E::GetMemberTool:
        case E::GetMemberSkill:
        case E::GetMemberMascot:
        case E::GetMemberMascotSkin:
        case E::GetMemberMascotEvent:
        case E::GetMemberHarvest:
        case E::GetMemberSuccess:
        case E::GetMemberPlayCount:
        case E::GetMemberItem:
        case E::GetMemberHouseSkin:
        case E::GetMemberHouseItem:
        case E::GetMemberGiftOrder:
        case E::UpdateSysGift:
        case E::GetMemberFriend:
        case E::GetSysMail:
        case E::GetMemberMail:
        case E::InitChatRecord:
        case E::FriendChatRecord:
        case E::SendID:
            return true;
        default:
            return false;
    }
}

void GamePlugin::onEvent(MessagingHost& host, const std::string& room, const SessionInfo& sender, int /*senderActor*/,
                         std::uint8_t code, const platform::EventPayload& payload) {
    // Answered in the same pass as the request, so that the answer leaves with ENet's next call.
    if (fromCatalogue(code) && !inFlight_.count(sender.id)) {
        HostCalls calls;
        Request r{calls, room, sender.id, static_cast<Enum_QelEvent>(code), payload};
        dispatch(r);
        calls.run(host);
        return;
    }
    post({Job::Kind::Event, sender.id, code, room, payload});
}

void GamePlugin::post(Job job) {
    ++inFlight_[job.session];
    {
        std::lock_guard lock(inboxMutex_);
        inbox_.push_back(std::move(job));
    }
    inboxSignal_.notify_one();
}

void GamePlugin::stop() {
    {
        std::lock_guard lock(inboxMutex_);
        stopping_ = true;
    }
    inboxSignal_.notify_one();
    if (worker_.joinable()) worker_.join();
}

GamePlugin::~GamePlugin() { stop(); }

void GamePlugin::work() {
    std::unique_lock lock(inboxMutex_);
    auto lastBatch = std::chrono::steady_clock::now() - kBatchInterval;
    // The jobs that wait for the next batch with writes, in order, and their sessions: a
    // session's later jobs wait behind them.
    std::vector<Job> held;
    std::set<SessionId> heldSessions;
    for (;;) {
        const auto arrived = [this] { return stopping_ || !inbox_.empty(); };
        if (held.empty())
            inboxSignal_.wait(lock, arrived);
        else
            inboxSignal_.wait_until(lock, lastBatch + kBatchInterval, arrived);
        if (inbox_.empty() && held.empty()) return;
        const auto now = std::chrono::steady_clock::now();
        const bool due = stopping_ || now >= lastBatch + kBatchInterval;
        std::vector<Job> jobs = std::exchange(inbox_, {});
        lock.unlock();
        // Reads commit nothing, so they need not wait for the next batch's turn; the store is
        // free for the web interface in between.
        std::vector<Job> reads;
        for (Job& job : jobs) {
            const bool read = job.kind != Job::Kind::Event || onlyReads(job.code);
            if (!due && read && !heldSessions.count(job.session)) {
                reads.push_back(std::move(job));
            } else {
                heldSessions.insert(job.session);
                held.push_back(std::move(job));
            }
        }
        if (!reads.empty()) runBatch(reads);
        if (due && !held.empty()) {
            lastBatch = now;
            runBatch(held);
            held.clear();
            heldSessions.clear();
        }
        lock.lock();
    }
}

void GamePlugin::runBatch(std::vector<Job>& jobs) {
    HostCalls calls;
    std::vector<SessionId> done;
    std::set<SessionId> waiting;
    std::vector<Job*> rest;
    // An answer leaves before the commit only while the batch has written nothing: should a
    // request taken for a read write after all, everything from there on waits for the commit.
    bool early = true;
    store_.beginBatch();
    for (Job& job : jobs) {
        const bool reads = job.kind != Job::Kind::Event || onlyReads(job.code);
        if (early && reads && !waiting.count(job.session)) {
            runJob(job, calls);
            done.push_back(job.session);
            early = !store_.batchWritten();
            if (early && done.size() >= kReadsSentTogether) send(calls, done);
        } else {
            waiting.insert(job.session);
            rest.push_back(&job);
        }
    }
    if (early) send(calls, done);
    for (Job* job : rest) {
        runJob(*job, calls);
        done.push_back(job->session);
    }
    std::string error;
    if (!store_.endBatch(error)) {
        log("game plug-in: the writes of a batch were not kept, its requests are refused: " + error);
        calls.refuseAnswers();
    }
    send(calls, done);
}

void GamePlugin::runJob(Job& job, HostCalls& calls) {
    switch (job.kind) {
        case Job::Kind::Opened:
            if (job.text.empty()) break;
            if (auto member = accounts_.byToken(job.text)) bind(job.session, member->gu_id, member->mbr_id);
            break;
        case Job::Kind::Closed:
            bindings_.erase(job.session);
            onlineKeys_.erase(job.session);
            break;
        case Job::Kind::Event: {
            // A request that fails on its input must not take the other players' requests down.
            Request r{calls, job.text, job.session, static_cast<Enum_QelEvent>(job.code), job.payload};
            try {
                dispatch(r);
            } catch (const std::exception& error) {
                log("game plug-in: event " + std::to_string(job.code) + " failed: " + error.what());
            } catch (...) {
                log("game plug-in: event " + std::to_string(job.code) + " failed");
            }
            break;
        }
    }
}

void GamePlugin::send(HostCalls& calls, std::vector<SessionId>& done) {
    if (done.empty()) return;
    {
        std::lock_guard lock(outboxMutex_);
        outbox_.append(std::move(calls));
        outboxDone_.insert(outboxDone_.end(), done.begin(), done.end());
    }
    done.clear();
    if (wake_) wake_();
}

void GamePlugin::log(const std::string& line) const {
    if (config_.log)
        config_.log(line);
    else
        engine::Log::info(line);
}

std::set<std::string> GamePlugin::online() const {
    std::set<std::string> ids;
    for (const auto& [session, key] : onlineKeys_) ids.insert(key);
    return ids;
}

const GamePlugin::Binding* GamePlugin::byOwnGuid(Request& r) {
    const Binding* b = bound(r.sender);
    const std::string* text = textOf(r.payload);
    Guid named;
    if (!b || !text || !Guid::parse(*text, named) || named != b->member) return nullptr;
    return b;
}

const GamePlugin::Binding* GamePlugin::byOwnId(Request& r) {
    const Binding* b = bound(r.sender);
    const std::string* text = textOf(r.payload);
    if (!b || !text || b->memberId.empty() || *text != b->memberId) return nullptr;
    return b;
}

std::set<Guid> GamePlugin::farmsOf(const Guid& member) {
    std::string error;
    std::set<Guid> farms;
    for (const auto& f : store_.ofOwner<Member_Farm>(member.toString(), error)) farms.insert(f.gu_id);
    return farms;
}

void GamePlugin::dispatch(Request& r) {
    using E = Enum_QelEvent;
    switch (r.event) {
        case E::GetSysInfo:
            return systemInfo(r);
        case E::GetMemberAuthID:
            return memberId(r);
        case E::GetMemberData:
            return memberData(r);
        case E::GetMemberData2:
            return memberSearch(r);
        case E::GetMemberFarm:
            return download<Member_Farm>(r);
        case E::GetMemberFarmSkin:
            return download<Member_Farm_Skin>(r);
        case E::GetMemberFarmTool:
            return farmDownload<Member_Farm_Tool>(r);
        case E::GetMemberFarmEvent:
            return farmDownload<Member_Farm_Event>(r);
        case E::GetMemberFarmLand:
            return farmDownload<Member_Farm_Land>(r);
        case E::GetMemberSeed:
            return download<Member_Seed>(r);
        case E::GetMemberTool:
            return download<Member_Tool>(r);
        case E::GetMemberSkill:
            return download<Member_Skill>(r);
        case E::GetMemberMascot:
            return download<Member_Mascot>(r);
        case E::GetMemberMascotSkin:
            return download<Member_Mascot_Skin>(r);
        case E::GetMemberMascotEvent:
            return download<Member_Mascot_Event>(r);
        case E::GetMemberHarvest:
            return download<Member_Harvest>(r);
        case E::GetMemberSuccess:
            return download<Member_Success>(r);
        case E::GetMemberPlayCount:
            return download<Member_Play_Count>(r);
        case E::GetMemberItem:
            return download<Member_Item>(r);
        case E::GetMemberHouseSkin:
            return download<Member_HouseSkin>(r);
        case E::GetMemberHouseItem:
            return download<Member_House_Item>(r);
        case E::GetMemberGiftOrder:
            return giftOrders(r);
        case E::UpdateSysFarm:
            return catalogueList(r, "Sys_Farm");
        case E::UpdateSysFarmSkin:
            return catalogueList(r, "Sys_Farm_Skin");
        case E::UpdateSysSeed:
            return catalogueList(r, "Sys_Seed");
        case E::UpdateSysTool:
            return catalogueList(r, "Sys_Tool");
        case E::UpdateSysSkill:
            return catalogueList(r, "Sys_Skill");
        case E::UpdateSysWeather:
            return catalogueList(r, "Sys_Weather");
        case E::UpdateSysMascot:
            return catalogueList(r, "Sys_Mascot");
        case E::UpdateSysMascotSkin:
            return catalogueList(r, "Sys_Mascot_Skin");
        case E::UpdateSysBug:
            return catalogueList(r, "Sys_Bug");
        case E::UpdateWeatherEvent:
            return catalogueList(r, "Sys_Weather_Event");
        case E::UpdateAIMood:
            return catalogueList(r, "AI_Mood");
        case E::UpdateSysOut:
            return catalogueList(r, "Sys_Out");
        case E::UpdateSysGift: {
            if (!textOf(r.payload)) return refuse(r, "not a text");
            return answer(r, social_.giftCatalogue());
        }
        case E::WriteMemberData:
            return memberUpload(r, false);
        case E::WriteMemberAccount:
            return memberUpload(r, true);
        case E::WriteMemberFarm:
            return upload<Member_Farm>(r);
        case E::WriteMemberFarmSkin:
            return upload<Member_Farm_Skin>(r);
        case E::WriteMemberFarmTool:
            return upload<Member_Farm_Tool>(r);
        case E::WriteMemberFarmEvent:
            return upload<Member_Farm_Event>(r);
        case E::WriteMemberFarmLand:
            return upload<Member_Farm_Land>(r);
        case E::WriteMemberSeed:
            return upload<Member_Seed>(r);
        case E::WriteMemberTool:
            return upload<Member_Tool>(r);
        case E::WriteMemberSkill:
            return upload<Member_Skill>(r);
        case E::WriteMemberMascot:
            return upload<Member_Mascot>(r);
        case E::WriteMemberMascotSkin:
            return upload<Member_Mascot_Skin>(r);
        case E::WriteMemberMascotEvent:
            return upload<Member_Mascot_Event>(r);
        case E::WriteMemberHarvest:
            return upload<Member_Harvest>(r);
        case E::WriteMemberSuccess:
            return upload<Member_Success>(r);
        case E::WriteMemberPlayCount:
        case E::WriteMemberItem:
        case E::WriteMemberHouseSkin:
        case E::WriteMemberHouseItem:
            return villageWrite(r);
        case E::DelMemberFarmTool:
            return erase<Member_Farm_Tool>(r);
        case E::DelMemberFarmEvent:
            return erase<Member_Farm_Event>(r);
        case E::DelMemberMascotEvent:
            return erase<Member_Mascot_Event>(r);
        case E::DelMemberHarvest:
            return erase<Member_Harvest>(r);
        case E::WriteMemberGiftOrder:
            return writeGiftOrder(r);
        case E::WriteMemberPurchase:
            return purchase(r);
        case E::SendID:
            return sendId(r);
        default:
            break;
    }

    static const std::set<Enum_QelEvent> social{
        E::GetMemberFriend,         E::WriteMemberFriend, E::DelMemberFriend,   E::NotiFriendUpdate,
        E::NoticeMemberMailUpdate,  E::GetSysMail,        E::GetMemberMail,     E::GetSenderMail,
        E::WriteMemberMail,         E::SetSysMail,        E::SetMemberMail,     E::UpdatePublicChat,
        E::UpdateFriendChat,        E::InitChatRecord,    E::FriendChatRecord,  E::GetWebRank,
        E::SysWorkEventRepteat,     E::SysWorkEventWrite, E::ExistMemberAuthID, E::GetMemberInviteRecord,
        E::WriteMemberInviteRecord, E::Solt3x3Record};
    if (!social.count(r.event)) {
        // A number the game never sends (or one it only uses locally): noted, not answered.
        const std::string line = "game plug-in: event " + std::to_string(static_cast<int>(r.event)) + " ignored";
        if (config_.log)
            config_.log(line);
        else
            engine::Log::debug(line);
        return;
    }

    // The social requests: all for the bound member, who is looked up afresh.
    const Binding* b = bound(r.sender);
    if (!b) return refuse(r, "session not bound to a member");
    auto self = accounts_.byGuid(b->member);
    if (!self) return refuse(r, "member gone");
    SocialDesk::Outcome out;
    const std::string* text = textOf(r.payload);
    const std::vector<std::string>* texts = arrayOf(r.payload);
    const auto ownGuid = [&] { return byOwnGuid(r) != nullptr; };
    const auto ownId = [&] { return byOwnId(r) != nullptr; };
    const std::string empty;
    switch (r.event) {
        case E::GetMemberFriend:
            out = ownGuid() ? social_.friends(online(), *self) : SocialDesk::refusal("not own GUID");
            break;
        case E::WriteMemberFriend:
            out = texts ? social_.writeFriends(*self, *texts) : SocialDesk::refusal("not an array");
            break;
        case E::DelMemberFriend:
            out = texts ? social_.deleteFriends(*self, *texts) : SocialDesk::refusal("not an array");
            break;
        case E::NotiFriendUpdate:
            out = text ? social_.relay(r.host, *self, E::NotiFriendUpdate, *text) : SocialDesk::refusal("not a text");
            break;
        case E::NoticeMemberMailUpdate:
            out = text ? social_.relay(r.host, *self, E::NoticeMemberMailUpdate, *text)
                       : SocialDesk::refusal("not a text");
            break;
        case E::GetSysMail:
            out = ownGuid() ? social_.systemMails(*self) : SocialDesk::refusal("not own GUID");
            break;
        case E::GetMemberMail:
            out = ownGuid() ? social_.memberMails(*self) : SocialDesk::refusal("not own GUID");
            break;
        case E::GetSenderMail:
            out = ownGuid() ? social_.sentMails(*self) : SocialDesk::refusal("not own GUID");
            break;
        case E::WriteMemberMail:
            out = text ? social_.sendMail(*self, *text) : SocialDesk::refusal("not a text");
            break;
        case E::SetSysMail:
            out = text ? social_.markSystemMail(*self, *text) : SocialDesk::refusal("not a text");
            break;
        case E::SetMemberMail:
            out = text ? social_.markMemberMail(*self, *text) : SocialDesk::refusal("not a text");
            break;
        case E::UpdatePublicChat:
            out = text ? social_.publicChat(r.host, r.room, online(), *self, *text) : SocialDesk::refusal("not a text");
            break;
        case E::UpdateFriendChat:
            out = text ? social_.privateChat(r.host, online(), *self, *text) : SocialDesk::refusal("not a text");
            break;
        case E::InitChatRecord:
            out = ownId() ? social_.publicHistory() : SocialDesk::refusal("not own id");
            break;
        case E::FriendChatRecord:
            out = ownId() ? social_.privateHistory(*self) : SocialDesk::refusal("not own id");
            break;
        case E::GetWebRank:
            out = text ? social_.ranking(*text) : SocialDesk::refusal("not a text");
            break;
        case E::SysWorkEventRepteat:
            out = text ? social_.workEventCheck(*self, *text) : SocialDesk::refusal("not a text");
            break;
        case E::SysWorkEventWrite:
            out = text ? social_.workEventWrite(*self, *text) : SocialDesk::refusal("not a text");
            break;
        case E::ExistMemberAuthID:
            out = text ? social_.memberExists(*text) : SocialDesk::refusal("not a text");
            break;
        case E::GetMemberInviteRecord:
            out = text ? social_.inviteRecords(*self, *text) : SocialDesk::refusal("not a text");
            break;
        case E::WriteMemberInviteRecord:
            out = texts ? social_.writeInvites(*self, *texts) : SocialDesk::refusal("not an array");
            break;
        case E::Solt3x3Record:
            out = text ? social_.slotRecord(*self, *text) : SocialDesk::refusal("not a text");
            break;
        default:
            return;
    }
    if (!out.refusal.empty()) return refuse(r, out.refusal);
    if (out.answer) answer(r, *out.answer);
}

void GamePlugin::systemInfo(Request& r) {
    if (!textOf(r.payload)) return refuse(r, "not a text");
    Sys_ManageInfo info = catalogue_.manageInfo();
    info.GamePause = config_.pause;
    info.GamePause_Txt = config_.pauseText;
    info.IOS_GameVersion = config_.gameVersion;
    info.Android_GameVersion = config_.gameVersion;
    answer(r, envelope({JsonWriter::write(info)}));
}

void GamePlugin::memberData(Request& r) {
    const std::string* token = textOf(r.payload);
    if (!token) return refuse(r, "not a text");
    auto member = accounts_.logIn(*token);
    if (!member) {
        // An unknown or empty token: a member without a GUID, which sends the game to log-in.
        answer(r, envelope({JsonWriter::write(Member_DataInfo())}));
        return;
    }
    // A log-in on this connection binds it to the token's member, also after another account.
    bind(r.sender, member->gu_id, member->mbr_id);
    answer(r, envelope({JsonWriter::write(*member)}));
}

void GamePlugin::memberId(Request& r) {
    const Binding* b = byOwnGuid(r);
    if (!b) return refuse(r, "not the session's member");
    const std::string id = accounts_.assignMemberId(b->member);
    if (id.empty()) return refuse(r, "no member id");
    bindings_[r.sender].memberId = id;
    answer(r, id);
}

void GamePlugin::memberSearch(Request& r) {
    const std::string* id = textOf(r.payload);
    if (!id) return refuse(r, "not a text");
    if (!bound(r.sender)) return refuse(r, "session not bound to a member");
    auto found = accounts_.byMemberId(*id);
    if (!found) return answer(r, envelope({}));
    // The public profile only.
    Member_DataInfo profile;
    profile.gu_id = found->gu_id;
    profile.mbr_id = found->mbr_id;
    profile.mbr_alias = found->mbr_alias;
    profile.mbr_sys_img = found->mbr_sys_img;
    profile.mbr_invite_switch = found->mbr_invite_switch;
    answer(r, envelope({JsonWriter::write(profile)}));
}

void GamePlugin::sendId(Request& r) {
    const Binding* b = byOwnId(r);
    if (!b) return refuse(r, "not the session's member id");
    onlineKeys_[r.sender] = b->memberId;
    // The key, the answer and the list of players online that comes with it are the host's.
    r.host.call([this, session = r.sender, key = b->memberId](MessagingHost& host) {
        const SessionInfo* info = host.findSession(session);
        if (info == nullptr) return;
        // A session registered once already is read anew with the rest.
        if (!info->key.empty()) online_.current = false;
        host.setSessionKey(session, key);
        if (online_.current) online_.add(key, session);
        host.sendToSession(session, static_cast<std::uint8_t>(Enum_QelEvent::SendID), key);
        host.sendToSession(session, static_cast<std::uint8_t>(Enum_QelEvent::UpdateOnlinePlayer),
                           onlineList(host).text);
        onlineChanged_ = true;
    });
}

void GamePlugin::OnlineList::add(const std::string& key, SessionId session) {
    if (keys.insert(key).second) text += (text.empty() ? "" : ",") + key;
    registered.push_back(session);
}

const GamePlugin::OnlineList& GamePlugin::onlineList(MessagingHost& host) {
    if (online_.current) return online_;
    online_ = {};
    for (const auto& s : host.sessions())
        if (!s.key.empty()) online_.add(s.key, s.id);
    online_.current = true;
    return online_;
}

bool GamePlugin::tick(MessagingHost& host, std::int64_t nowMs) {
    HostCalls calls;
    std::vector<SessionId> done;
    {
        std::lock_guard lock(outboxMutex_);
        calls.append(std::move(outbox_));
        done = std::exchange(outboxDone_, {});
    }
    const bool sent = calls.run(host);
    for (SessionId session : done) {
        const auto it = inFlight_.find(session);
        if (it != inFlight_.end() && --it->second == 0) inFlight_.erase(it);
    }
    if (!onlineChanged_ || nowMs - lastOnlinePushMs_ < kOnlinePushIntervalMs) return sent;
    onlineChanged_ = false;
    lastOnlinePushMs_ = nowMs;
    const OnlineList& list = onlineList(host);
    // The same text for everyone, and only ids the server gave: packed once, the list of a
    // thousand players takes two datagrams to each instead of seven.
    const auto code = static_cast<std::uint8_t>(Enum_QelEvent::UpdateOnlinePlayer);
    const auto packed = platform::packPayload(list.text);
    for (SessionId id : list.registered) {
        if (packed)
            host.sendToSession(id, code, *packed);
        else
            host.sendToSession(id, code, list.text);
    }
    return sent || !list.registered.empty();
}

template <class T> void GamePlugin::download(Request& r) {
    const Binding* b = byToken(r);
    if (!b) return refuse(r, "token of no member or of another member");
    std::string error;
    const auto rows = store_.ofOwner<T>(b->member.toString(), error);
    if (!error.empty()) return refuse(r, "store: " + error);
    answer(r, textsOf(rows));
}

template <class T> void GamePlugin::farmDownload(Request& r) {
    const Binding* b = bound(r.sender);
    const std::string* text = textOf(r.payload);
    if (!b || !text) return refuse(r, "session not bound, or not a text");
    const auto list = platform::JsonText::parse(*text);
    if (!list.is_array()) return refuse(r, "not a JSON array of farm GUIDs");
    const std::set<Guid> own = farmsOf(b->member);
    std::set<Guid> asked;
    for (const auto& item : list) {
        Guid g;
        if (!item.is_string() || !Guid::parse(item.get<std::string>(), g)) return refuse(r, "not a farm GUID");
        if (g.isEmpty()) continue;
        if (!own.count(g)) return refuse(r, "a farm of another member");
        asked.insert(g);
    }
    std::string error;
    std::vector<T> rows;
    for (auto& row : store_.ofOwner<T>(b->member.toString(), error))
        if (asked.count(row.mf_gu_id)) rows.push_back(std::move(row));
    answer(r, textsOf(rows));
}

template <class T> void GamePlugin::upload(Request& r) {
    const Binding* b = bound(r.sender);
    const std::vector<std::string>* texts = arrayOf(r.payload);
    if (!b) return refuse(r, "session not bound to a member");
    if (!texts) return refuse(r, "not an array of records");
    std::set<Guid> farms;
    if constexpr (!requires(T t) { t.mbr_gu_id; }) farms = farmsOf(b->member);
    std::vector<T> records;
    records.reserve(texts->size());
    for (const std::string& text : *texts) {
        T record;
        if (!readStrict(text, record)) return refuse(r, "a record that does not read");
        if (record.gu_id.isEmpty()) continue;
        if (!belongsTo(record, b->member, farms)) return refuse(r, "a record of another member");
        if (const std::string why = unsound(record, catalogue_); !why.empty()) return refuse(r, why);
        records.push_back(std::move(record));
    }
    std::string error;
    if constexpr (StockRaises::kCounted<T>) {
        std::vector<T> kept;
        std::vector<std::string> notes;
        const StockRaises::Verdict verdict = stocks_.store(b->member, records, kept, notes, error);
        for (const std::string& note : notes)
            log("game plug-in: member " + b->member.toString() + " event " + std::to_string(static_cast<int>(r.event)) +
                " " + note);
        if (verdict == StockRaises::Verdict::Failed) return refuse(r, "store: " + error);
        // The game takes the stock the server kept, as after a refused purchase.
        return answer(r, verdict == StockRaises::Verdict::Kept ? platform::EventPayload(textsOf(kept))
                                                               : platform::EventPayload(std::string()));
    } else {
        if (!store_.save(b->member.toString(), records, error)) return refuse(r, "store: " + error);
        answer(r, std::string());
    }
}

template <class T> void GamePlugin::erase(Request& r) {
    const Binding* b = bound(r.sender);
    const std::vector<std::string>* texts = arrayOf(r.payload);
    if (!b) return refuse(r, "session not bound to a member");
    if (!texts) return refuse(r, "not an array of GUIDs");
    std::vector<Guid> ids;
    for (const std::string& text : *texts) {
        Guid g;
        if (!Guid::parse(text, g)) return refuse(r, "not a GUID");
        ids.push_back(g);
    }
    // Rows are keyed by their owner: a GUID of another member's row deletes nothing.
    std::string error;
    bool erased = false;
    if constexpr (std::is_same_v<T, Member_Harvest>)
        erased = stocks_.eraseFruit(b->member, ids, error);
    else
        erased = store_.erase<T>(b->member.toString(), ids, error);
    if (!erased) return refuse(r, "store: " + error);
    answer(r, std::string());
}

void GamePlugin::villageWrite(Request& r) {
    const Binding* b = bound(r.sender);
    const std::vector<std::string>* texts = arrayOf(r.payload);
    if (!b) return refuse(r, "session not bound to a member");
    if (!texts) return refuse(r, "not an array of records");
    using E = Enum_QelEvent;
    const std::string why = r.event == E::WriteMemberPlayCount   ? village_.writePlayCount(b->member, *texts)
                            : r.event == E::WriteMemberItem      ? village_.writeItem(b->member, *texts)
                            : r.event == E::WriteMemberHouseSkin ? village_.writeHouseSkins(b->member, *texts)
                                                                 : village_.writeHouseItems(b->member, *texts);
    if (!why.empty()) return refuse(r, why);
    answer(r, std::string());
}

void GamePlugin::memberUpload(Request& r, bool account) {
    const Binding* b = bound(r.sender);
    const std::string* text = textOf(r.payload);
    if (!b) return refuse(r, "session not bound to a member");
    Member_DataInfo member;
    if (!text || !readStrict(*text, member)) return refuse(r, "a member record that does not read");
    if (member.gu_id != b->member) return refuse(r, "the record of another member");
    std::string reason;
    Member_DataInfo kept;
    std::vector<std::string> notes;
    const MemberAccounts::Upload done = accounts_.applyUpload(b->member, member, account, kept, notes, reason);
    if (done == MemberAccounts::Upload::Refused) return refuse(r, reason);
    for (const std::string& note : notes)
        log("game plug-in: member " + b->member.toString() + " event " + std::to_string(static_cast<int>(r.event)) +
            " " + note);
    // The rest is kept; the game takes the balances the server kept, as after a refused purchase.
    answer(r, done == MemberAccounts::Upload::BalancesKept ? JsonWriter::write(kept) : std::string());
}

void GamePlugin::catalogueList(Request& r, const char* recordName) {
    if (!textOf(r.payload)) return refuse(r, "not a text");
    if (auto packed = catalogue_.packed(recordName))
        return r.host.answer(r.sender, static_cast<std::uint8_t>(r.event), std::move(packed));
    answer(r, catalogue_.texts(recordName));
}

void GamePlugin::giftOrders(Request& r) {
    const Binding* b = byToken(r);
    if (!b) return refuse(r, "token of no member or of another member");
    const auto orders = social_.ordersOf(b->member);
    // A plain text tells the game there are no orders.
    if (orders.empty()) return answer(r, std::string());
    answer(r, textsOf(orders));
}

void GamePlugin::writeGiftOrder(Request& r) {
    const Binding* b = bound(r.sender);
    const std::string* text = textOf(r.payload);
    if (!b) return refuse(r, "session not bound to a member");
    Sys_Gift_Order order;
    if (!text || !readStrict(*text, order)) return answer(r, envelope({"code:GDR003"}, "error"));
    answer(r, social_.placeOrder(b->member, order));
}

void GamePlugin::purchase(Request& r) {
    const Binding* b = bound(r.sender);
    const std::string* text = textOf(r.payload);
    if (!b) return refuse(r, "session not bound to a member");
    Member_Purchase request;
    if (!text || !readStrict(*text, request)) return refuse(r, "a purchase that does not read");
    std::string reason;
    std::vector<std::string> answerTexts =
        request.mp_kind == Member_Purchase::Exchange   ? exchange_.exchange(b->member, request, reason)
        : request.mp_kind == Member_Purchase::Donation ? exchange_.donate(b->member, request, reason)
        : request.mp_kind == Member_Purchase::Sale     ? market_.sell(b->member, request, reason)
        : request.mp_kind == Member_Purchase::Pickup   ? pickups_.pick(b->member, request, reason)
                                                       : grocery_.buy(b->member, request, reason);
    // Refused, but answered: the game takes the balances and the stock the server keeps.
    if (!reason.empty()) log("game plug-in: purchase of session " + std::to_string(r.sender) + " refused: " + reason);
    answer(r, std::move(answerTexts));
}

}  // namespace server
