#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/Guid.h"
#include "model/Member_DataInfo.h"
#include "model/Sys_Gift_Order.h"
#include "platform/messaging/MessagingTypes.h"
#include "server/Catalogue.h"
#include "model/Enum_QelEvent.h"
#include "server/GameServerConfig.h"
#include "server/HostCalls.h"
#include "server/MemberAccounts.h"
#include "server/ServerStore.h"
#include "server/StockRaises.h"

namespace server {

// The requests between players and of the player's standing: friends with their notices,
// system and player mail, public and private chat with their histories, rankings, stamp
// events, invitation records, slot plays and gift exchange orders. `self` is always the
// session's own member: every sender field is filled from it, whatever the payload says.
class SocialDesk {
public:
    struct Outcome {
        std::optional<platform::EventPayload> answer;  // for the sender; none: nothing to answer
        std::string refusal;                           // set when the request is refused
    };
    static Outcome refusal(std::string reason) { return {std::nullopt, std::move(reason)}; }
    static Outcome reply(platform::EventPayload payload) { return {std::move(payload), {}}; }

    SocialDesk(const GameServerConfig& config, ServerStore& store, MemberAccounts& accounts, const Catalogue& catalogue,
               StockRaises& stocks);

    // `online`: the member ids of the players online.
    Outcome friends(const std::set<std::string>& online, const Member_DataInfo& self);
    Outcome writeFriends(const Member_DataInfo& self, const std::vector<std::string>& texts);
    Outcome deleteFriends(const Member_DataInfo& self, const std::vector<std::string>& texts);
    // Passes a notice (108, 87) on to the sessions of the member it names.
    Outcome relay(HostCalls& host, const Member_DataInfo& self, Enum_QelEvent event, const std::string& memberId);

    Outcome systemMails(const Member_DataInfo& self);
    Outcome memberMails(const Member_DataInfo& self);
    Outcome sentMails(const Member_DataInfo& self);
    Outcome sendMail(const Member_DataInfo& self, const std::string& text);
    Outcome markSystemMail(const Member_DataInfo& self, const std::string& text);
    Outcome markMemberMail(const Member_DataInfo& self, const std::string& text);

    // To every player online (and the sender's room while the sender has no id online).
    Outcome publicChat(HostCalls& host, const std::string& room, const std::set<std::string>& online,
                       const Member_DataInfo& self, const std::string& text);
    // To a friend who is online, and back to the sender; else the sender is told the friend is
    // offline.
    Outcome privateChat(HostCalls& host, const std::set<std::string>& online, const Member_DataInfo& self,
                        const std::string& text);
    Outcome publicHistory();
    Outcome privateHistory(const Member_DataInfo& self);

    Outcome ranking(const std::string& text);
    Outcome workEventCheck(const Member_DataInfo& self, const std::string& text);
    Outcome workEventWrite(const Member_DataInfo& self, const std::string& text);
    Outcome memberExists(const std::string& memberId);
    Outcome inviteRecords(const Member_DataInfo& self, const std::string& text);
    Outcome writeInvites(const Member_DataInfo& self, const std::vector<std::string>& texts);
    Outcome slotRecord(const Member_DataInfo& self, const std::string& text);

    // The gift catalogue with the number of orders each gift has taken.
    platform::EventPayload giftCatalogue();
    std::vector<Sys_Gift_Order> ordersOf(const Guid& member);
    // The judgement of a new or changed order: an envelope with the stored order, or a refusal
    // "code:<error>" the game shows.
    std::string placeOrder(const Guid& member, const Sys_Gift_Order& order);

private:
    DateTime now() const;
    std::string envelope(const std::vector<std::string>& data, const std::string& result = "ok") const;
    // Both sides of the link between the two members have status 1.
    bool areFriends(const Guid& a, const Guid& b);
    int ordersTaken(const std::string& giftCode);

    const GameServerConfig& config_;
    ServerStore& store_;
    MemberAccounts& accounts_;
    const Catalogue& catalogue_;
    StockRaises& stocks_;
};

}  // namespace server
