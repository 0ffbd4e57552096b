#pragma once

#include <cstdint>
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
// bound to. A session is bound by the token it presents (at the member fetch, or at any later
// token request while unbound); every other request must name that member or is refused.
// A binding is also kept under a hash of the client's resume key, so that a client whose
// connection dropped (or whose server restarted) is bound again when it comes back: its
// re-entry refresh names the member by GUID or id only.
// Payloads are read strictly through the records' field tables and answers are written from
// them. A refused or unreadable request is answered without a payload (the game's failure
// report) and logged by event number and reason only, never with its content.
class GamePlugin : public RoomPlugin {
public:
    static constexpr const char* kName = "CustomRaiseEventPlugin";

    GamePlugin(const GameServerConfig& config, ServerStore& store, MemberAccounts& accounts,
               const Catalogue& catalogue);

    void onEvent(MessagingHost& host, const std::string& room, const SessionInfo& sender, int senderActor,
                 std::uint8_t code, const platform::EventPayload& payload) override;
    void onPlayerLeft(MessagingHost& host, const std::string& room, const SessionInfo& session,
                      const platform::Player& player) override;

private:
    struct Binding {
        Guid member;
        std::string memberId;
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
    // Binds the session to the member and remembers the binding under its resume key.
    Binding& bind(const SessionInfo& sender, const Guid& member, const std::string& memberId);
    // An unbound session whose resume key names a member is bound to it again.
    void resume(const SessionInfo& sender);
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
    void pushOnline(MessagingHost& host);

    const GameServerConfig& config_;
    ServerStore& store_;
    MemberAccounts& accounts_;
    const Catalogue& catalogue_;
    SocialDesk social_;
    std::map<SessionId, Binding> bindings_;
};

}  // namespace server
