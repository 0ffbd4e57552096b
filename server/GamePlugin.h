#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/Guid.h"
#include "model/Member_DataInfo.h"
#include "server/Catalogue.h"
#include "model/Enum_QelEvent.h"
#include "server/GameServerConfig.h"
#include "server/MemberAccounts.h"
#include "server/RoomPlugin.h"
#include "server/ServerStore.h"
#include "server/SocialDesk.h"

namespace server {

// The game's side of every room: answers the numbered events for the member the session is
// bound to. A session is bound by the token its hello carries, so that a client coming back
// after a dropped connection is known to its re-entry refresh, which names the member by GUID
// or id only; a wrong or missing token leaves it unbound until a token request (the member
// fetch, or any later one while unbound) binds it. Every other request must name the bound
// member or is refused.
// Payloads are read strictly through the records' field tables and answers are written from
// them. A refused or unreadable request is answered without a payload (the game's failure
// report) and logged by event number and reason only, never with its content. Answers wait for
// the end of the host's pass (see tick()).
class GamePlugin : public RoomPlugin {
public:
    static constexpr const char* kName = "CustomRaiseEventPlugin";

    GamePlugin(const GameServerConfig& config, ServerStore& store, MemberAccounts& accounts,
               const Catalogue& catalogue);

    void onEvent(MessagingHost& host, const std::string& room, const SessionInfo& sender, int senderActor,
                 std::uint8_t code, const platform::EventPayload& payload) override;
    void onSessionOpened(MessagingHost& host, const SessionInfo& session, const std::string& token) override;
    void onSessionClosed(MessagingHost& host, const SessionInfo& session) override;

    // The host's thread calls this after every pass (`nowMs` a steady clock). The pass's
    // writes are committed as one, and only then are its answers sent: all of them, or, when
    // the commit failed, a refusal for each. The list of players online goes to the one who
    // registers with its answer and to every registered player at most once an interval:
    // sending it to everyone on every log-in and departure grows as the square of the players,
    // and a thousand of them flood the host. True when it gave the host frames to send.
    static constexpr std::int64_t kOnlinePushIntervalMs = 1000;
    bool tick(MessagingHost& host, std::int64_t nowMs);

private:
    struct Binding {
        Guid member;
        std::string memberId;
    };
    struct Held {
        SessionId session;
        std::uint8_t code;
        platform::EventPayload payload;
    };
    struct Request {
        MessagingHost& host;
        const std::string& room;
        const SessionInfo& sender;
        Enum_QelEvent event;
        const platform::EventPayload& payload;
    };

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
    const Binding* bound(const SessionInfo& sender) const;
    Binding& bind(const SessionInfo& sender, const Guid& member, const std::string& memberId);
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
    void memberUpload(Request& r, bool account);
    void giftOrders(Request& r);
    void writeGiftOrder(Request& r);
    void catalogueList(Request& r, const char* recordName);
    std::string onlineList(MessagingHost& host, std::vector<SessionId>& registered) const;

    const GameServerConfig& config_;
    ServerStore& store_;
    MemberAccounts& accounts_;
    const Catalogue& catalogue_;
    SocialDesk social_;
    std::map<SessionId, Binding> bindings_;
    std::vector<Held> held_;
    bool onlineChanged_ = false;
    std::int64_t lastOnlinePushMs_ = std::numeric_limits<std::int64_t>::min() / 2;
};

}  // namespace server
