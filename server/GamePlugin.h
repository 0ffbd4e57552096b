#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "model/Guid.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Purchase.h"
#include "model/Sys_Gift_Order.h"
#include "server/Catalogue.h"
#include "server/CoinExchange.h"
#include "server/CoinPickups.h"
#include "server/FruitMarket.h"
#include "server/Grocery.h"
#include "model/Enum_QelEvent.h"
#include "server/GameServerConfig.h"
#include "server/HostCalls.h"
#include "server/MemberAccounts.h"
#include "server/RoomPlugin.h"
#include "server/ServerStore.h"
#include "server/SocialDesk.h"
#include "server/StockRaises.h"
#include "server/VillageDesk.h"

namespace server {

// The game's side of every room: answers the numbered events for the member the session is
// bound to. A session is bound by the token its hello carries, so that a client coming back
// after a dropped connection is known to its re-entry refresh, which names the member by GUID
// or id only; a wrong or missing token leaves it unbound until a token request (the member
// fetch, or any later one while unbound) binds it. Every other request must name the bound
// member or is refused.
// Payloads are read strictly through the records' field tables and answers are written from
// them. A refused or unreadable request is answered without a payload (the game's failure
// report) and logged by event number and reason only, never with its content.
// The requests are answered on a thread of the plug-in's own, so that the host's thread only
// moves frames: the host's calls (sessions opened and closed, events) queue up in order, and
// the worker takes everything queued as one batch whose writes share one transaction, each
// request's writes still all or none within it. Only once the batch is committed do its
// answers, and the other sends it asked for, go to the host's thread (see tick()), which
// `wake` tells that there is something to send. The requests the catalogue alone answers
// are answered on the host's thread at once when their session has nothing queued or
// unsent at the worker, so that its answers keep their order. Within a batch, the requests
// that only read go first, each session's up to its first other one, and their answers leave
// in small groups at once (they show only what is committed); the rest follow in order.
class GamePlugin : public RoomPlugin {
public:
    static constexpr const char* kName = "CustomRaiseEventPlugin";

    GamePlugin(const GameServerConfig& config, ServerStore& store, MemberAccounts& accounts, const Catalogue& catalogue,
               std::function<void()> wake = {});
    ~GamePlugin() override;
    GamePlugin(const GamePlugin&) = delete;
    GamePlugin& operator=(const GamePlugin&) = delete;
    // Answers what is queued and ends the worker; later calls are not answered.
    void stop();

    void onEvent(MessagingHost& host, const std::string& room, const SessionInfo& sender, int senderActor,
                 std::uint8_t code, const platform::EventPayload& payload) override;
    void onSessionOpened(MessagingHost& host, const SessionInfo& session, const std::string& token) override;
    void onSessionClosed(MessagingHost& host, const SessionInfo& session) override;

    // The host's thread calls this after every pass (`nowMs` a steady clock): it makes the
    // calls of the batches committed since, a batch's answers all as answered or, when its
    // commit failed, a refusal for each. The list of players online goes to the one who
    // registers with its answer and to every registered player at most once an interval:
    // sending it to everyone on every log-in and departure grows as the square of the players,
    // and a thousand of them flood the host. True when it gave the host frames to send.
    static constexpr std::int64_t kOnlinePushIntervalMs = 1000;
    // Batches with writes start at most this often. A commit writes out, and seals anew, every
    // page its batch changed, much the same pages for a few requests as for many: on a busy
    // server the sealing of small batches took most of the worker's time. On a quiet one
    // nothing waits; the reads of a session with nothing waiting never do. (A thousand players
    // uploading ten times a second: 1 ms made the commits the worker's bottleneck, 5 ms made
    // every write wait 2.5 ms on average for nothing.)
    static constexpr std::chrono::milliseconds kBatchInterval{2};
    bool tick(MessagingHost& host, std::int64_t nowMs);

    // What a request must prove before its handler runs.
    enum class Needs {
        Nothing,       // answered to anyone: the catalogue, the log-in by token
        BoundSession,  // the session bound to a member
        OwnToken,      // a text that is the token of the session's member (binding an unbound one)
        OwnGuid,       // a bound session, and a text that is its member's GUID
        OwnId,         // a bound session, and a text that is its member's public id
    };
    // The payload it takes: a text, a list of texts, or a text holding one record read strictly.
    enum class Takes { Text, List, Record };
    // How it is answered: from the catalogue alone (on the host's thread when it can), by
    // reading the store, or with writes.
    enum class Access { Catalogue, Reads, Writes };
    // One request: its event, what it needs and takes, and its handler. The table is in
    // GamePlugin_Requests.cpp; an event without a row is logged and not answered.
    struct Route;
    static const std::vector<Route>& routes();

private:
    struct Binding {
        Guid member;
        std::string memberId;
    };
    // A call of the host, queued for the worker; `text` is the room of an event or the token
    // of an opened session.
    struct Job {
        enum class Kind { Opened, Closed, Event } kind;
        SessionId session;
        std::uint8_t code;
        std::string text;
        platform::EventPayload payload;
    };
    // A request as its handler sees it: `self` is the member its row needed (null for none),
    // `text` or `list` its payload of the row's kind.
    struct Request {
        HostCalls& host;
        const std::string& room;
        SessionId sender;
        Enum_QelEvent event;
        const platform::EventPayload& payload;
        const Binding* self = nullptr;
        const std::string* text = nullptr;
        const std::vector<std::string>* list = nullptr;
    };

    static const Route* routeOf(std::uint8_t code);
    // A row whose text is read strictly into an `R` for its handler; `unreadable` answers one
    // that does not read (or is not a text), which is otherwise refused.
    template <class R> static Route record(Enum_QelEvent event, Needs needs, Access access,
                                           void (GamePlugin::*handle)(Request&, const R&),
                                           std::function<void(GamePlugin&, Request&)> unreadable = nullptr);
    // The requests the catalogue alone answers: the control record and the catalogue tables.
    static bool fromCatalogue(std::uint8_t code);
    // The requests that only read the store (and the session's own binding).
    static bool onlyReads(std::uint8_t code);
    // Answers at most this many reads of a batch together.
    static constexpr std::size_t kReadsSentTogether = 32;
    void post(Job job);
    void work();
    void runBatch(std::vector<Job>& jobs);
    void runJob(Job& job, HostCalls& calls);
    // Hands calls to the host's thread with the sessions of the calls they answer.
    void send(HostCalls& calls, std::vector<SessionId>& done);
    void log(const std::string& line) const;
    // The member ids of the sessions that registered theirs.
    std::set<std::string> online() const;
    void dispatch(Request& r);
    void answer(Request& r, const platform::EventPayload& payload);
    void refuse(Request& r, const std::string& reason);
    std::string envelope(const std::vector<std::string>& data, const std::string& result = "ok") const;
    DateTime now() const;

    // The member of a token request; binds an unbound session.
    const Binding* byToken(Request& r);
    // The bound member, when the payload names it by GUID or by public id.
    const Binding* byOwnGuid(Request& r);
    const Binding* byOwnId(Request& r);
    const Binding* bound(SessionId sender) const;
    Binding& bind(SessionId sender, const Guid& member, const std::string& memberId);
    std::set<Guid> farmsOf(const Guid& member);

    void systemInfo(Request& r);
    void memberData(Request& r);
    void memberId(Request& r);
    void memberSearch(Request& r);
    void sendId(Request& r);
    template <class T> void download(Request& r);
    template <class T> void farmDownload(Request& r);
    template <class T> void upload(Request& r);
    template <class T> void erase(Request& r);
    // A member upload; with the account and password for WriteMemberAccount.
    void memberUpload(Request& r, const Member_DataInfo& member);
    // The play counter and the village records (113, 115, 117, 119).
    void villageWrite(Request& r);
    void giftOrders(Request& r);
    void writeGiftOrder(Request& r, const Sys_Gift_Order& order);
    void purchase(Request& r, const Member_Purchase& request);
    void catalogueList(Request& r, const char* recordName);
    void giftCatalogue(Request& r);
    // The players online, on the host's thread: their member ids, each once, and the sessions
    // registered under them. Each registration adds to it and a closed session makes it be read
    // anew from the host's sessions: reading every session for each registration made the host's
    // thread read all of them a thousand times over when a thousand players started at once.
    struct OnlineList {
        std::string text;
        std::set<std::string> keys;
        std::vector<SessionId> registered;
        bool current = false;
        void add(const std::string& key, SessionId session);
    };
    const OnlineList& onlineList(MessagingHost& host);

    const GameServerConfig& config_;
    ServerStore& store_;
    MemberAccounts& accounts_;
    const Catalogue& catalogue_;
    StockRaises stocks_;
    SocialDesk social_;
    Grocery grocery_;
    CoinExchange exchange_;
    FruitMarket market_;
    CoinPickups pickups_;
    VillageDesk village_;
    std::function<void()> wake_;
    // The worker's.
    std::map<SessionId, Binding> bindings_;
    std::map<SessionId, std::string> onlineKeys_;
    // The host thread's. How many calls of each session are queued at the worker or sent
    // by tick() yet; none for a session without any.
    std::map<SessionId, int> inFlight_;
    bool onlineChanged_ = false;
    OnlineList online_;
    std::int64_t lastOnlinePushMs_ = std::numeric_limits<std::int64_t>::min() / 2;

    std::mutex inboxMutex_;
    std::condition_variable inboxSignal_;
    std::vector<Job> inbox_;
    bool stopping_ = false;
    std::mutex outboxMutex_;
    HostCalls outbox_;
    // The session of every call the outbox's batches took, once for each.
    std::vector<SessionId> outboxDone_;
    std::thread worker_;
};

struct GamePlugin::Route {
    Enum_QelEvent event;
    Needs needs;
    Takes takes;
    Access access;
    std::function<void(GamePlugin&, Request&)> handle;
    // Answers a payload not of its kind, or a record that does not read; null refuses it.
    std::function<void(GamePlugin&, Request&)> unreadable;
};

}  // namespace server
