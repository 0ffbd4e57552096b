/*
 * Answers a member's social requests: friendships, mail with gifts, chat, rankings, event stamps,
 * invitations, slot results and gift orders. A request's JSON text is read into a record and
 * checked, then fields such as ids, names and times are overwritten with what the server knows, so
 * the client's word for them is not used. What passes is written through the shared ServerStore,
 * several rows in one transaction, and the stored result goes back as the reply or is pushed
 * through HostCalls. Claims of coins and goods do not change a balance here: they register an
 * allowance with MemberAccounts and StockRaises, which the game's next upload may use. Where a
 * check and a write must agree, as for links, claims, stamps and orders, the store's lock is held
 * from the first read to the last write.
 */
#include "server/SocialDesk.h"

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "model/Chat_PrivateInfo.h"
#include "model/Chat_PublicInfo.h"
#include "model/Enum_OrderStatus.h"
#include "model/JsonReader.h"
#include "model/JsonWriter.h"
#include "model/Mbr_Mail.h"
#include "model/Member_Friend.h"
#include "model/Member_FriendInfo.h"
#include "model/Member_Harvest.h"
#include "model/Member_Invite_Record.h"
#include "model/SlotPayTable.h"
#include "model/Solt3x3Data.h"
#include "model/Sys_Work_Event.h"
#include "model/Web_Rank.h"
#include "platform/SecureRandom.h"
#include "server/Envelope.h"
#include "server/RecordTexts.h"

namespace server {
namespace {

// The coins an attachment carries, added to `coins`.
void addCoins(MemberAccounts::Balances& coins, const std::string& item, std::int32_t count) {
    // Any other item name passes both tests and adds nothing, so callers can hand over goods and
    // coins alike. The sign of the count is not looked at here; sendMail refuses negative counts
    // before it calls this.
    if (item == "coin_gold") coins.gold += count;
    if (item == "coin_farm") coins.farm += count;
}

// Measured on the UTF-8 string, so it counts bytes and not characters: text of three-byte
// characters reaches the limit after 333 of them.
constexpr std::size_t kMaxChatBytes = 1000;
// The answer to a private message whose addressee is offline (no message record).
constexpr const char* kFriendOffline = "offline";
// Checked before the text is parsed, and it also bounds the stored row, because slotRecord keeps
// the text as it was received.
constexpr std::size_t kMaxSlotRecordBytes = 4096;
// A mail with exactly 20 attachments passes; the 21st makes sendMail refuse the whole mail.
constexpr std::size_t kMaxMailAttachments = 20;
// Used when a ranking request asks for zero rows or fewer.
constexpr int kDefaultRankRows = 30;
// Larger requests are cut to this number without an error.
constexpr int kMaxRankRows = 100;
// Gold coins of an invitation: to the new player, and by mail to the code's owner.
constexpr std::int32_t kInvitationGold = 10;
// The longest text of an IPv6 address, one with an IPv4 tail, has 45 characters; INET6_ADDRSTRLEN
// is 46 because it counts the terminating zero.
constexpr std::size_t kMaxAddressLength = 45;

// Accepts numeric IPv4 or IPv6 text only. inet_pton looks up no names, so a host name fails both
// attempts, and it returns 1 just for text it could convert.
bool isAddressLiteral(const std::string& text) {
    if (text.empty() || text.size() > kMaxAddressLength) return false;
    // Sixteen bytes hold an IPv6 address; an IPv4 address uses the first four. The bytes
    // themselves are not used, only whether the conversion worked.
    unsigned char buffer[16];
    return inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

// Joins the records' JSON with a newline between two of them and none at the end, so an empty list
// gives an empty string.
template <class T> std::string linesOf(const std::vector<T>& records) {
    std::string out;
    for (const T& r : records) {
        if (!out.empty()) out += '\n';
        out += JsonWriter::write(r);
    }
    return out;
}

// Gives rows an identity of the server's making, in place of whatever id the client sent.
Guid newGuid() {
    Guid g;
    Guid::parse(platform::SecureRandom::guid(), g);
    return g;
}

}  // namespace

SocialDesk::SocialDesk(const GameServerConfig& config, ServerStore& store, MemberAccounts& accounts,
                       const Catalogue& catalogue, StockRaises& stocks)
    : config_(config), store_(store), accounts_(accounts), catalogue_(catalogue), stocks_(stocks) {}

// A clock in the configuration takes precedence over local time, so that a caller can control
// every time this class stamps or compares.
DateTime SocialDesk::now() const { return config_.clock ? config_.clock() : localNow(); }

// The result word carries the outcome beside the data: "error" for a refused order, "repeat" or
// "pass" for event stamps.
std::string SocialDesk::envelope(const std::vector<std::string>& data, const std::string& result) const {
    return makeEnvelope(data, result, now());
}

// --- Friends -------------------------------------------------------------------------------

bool SocialDesk::areFriends(const Guid& a, const Guid& b) {
    // A friendship is two rows, one owned by each member, and both must have status 1. If A's row
    // is 1 while B's is still 2, the two are not friends, and neither gifts nor private messages
    // pass between them.
    std::string error;
    const auto ab = store_.select<Member_Friend>("owner = ? AND mf_gu_id = ? AND mf_status = 1",
                                                 {a.toString(), b.toString()}, error);
    const auto ba = store_.select<Member_Friend>("owner = ? AND mf_gu_id = ? AND mf_status = 1",
                                                 {b.toString(), a.toString()}, error);
    return !ab.empty() && !ba.empty();
}

// Joins the member's own links with the other members' accounts, so that names, pictures and login
// times are the current ones and not copies kept in the link.
SocialDesk::Outcome SocialDesk::friends(const std::set<std::string>& online, const Member_DataInfo& self) {
    std::string error;
    std::vector<Member_FriendInfo> rows;
    for (const auto& link : store_.ofOwner<Member_Friend>(self.gu_id.toString(), error)) {
        auto other = accounts_.byGuid(link.mf_gu_id);
        // A link whose account is no longer found is left out of the answer; its row stays in the
        // store.
        if (!other) continue;
        Member_FriendInfo row;
        row.gu_id = link.gu_id;
        row.mbr_gu_id = self.gu_id;
        row.mf_gu_id = link.mf_gu_id;
        row.mf_mbr_id = other->mbr_id;
        row.mf_mbr_alias = other->mbr_alias;
        row.mf_mbr_sys_img = other->mbr_sys_img;
        row.mf_status = link.mf_status;
        row.login_time = other->login_time;
        row.logout_time = other->logout_time;
        // The online set holds member ids, not GUIDs, so the lookup needs the other's account and
        // cannot be made from the link alone.
        row.mf_login = online.count(other->mbr_id) ? 1 : 0;
        row.mf_message = link.mf_message;
        rows.push_back(std::move(row));
    }
    return reply(textsOf(rows));
}

// Takes the rows of one friendship, the member's own, the other's or both, and saves them as a
// request or as an acceptance. The texts are all read and checked before anything is stored, so
// one bad link refuses the whole list.
SocialDesk::Outcome SocialDesk::writeFriends(const Member_DataInfo& self, const std::vector<std::string>& texts) {
    std::vector<Member_Friend> links;
    Guid other;
    for (const std::string& text : texts) {
        Member_Friend link;
        if (!readStrict(text, link)) return refusal("a friend link that does not read");
        // A link can be written from either end. For member A, the row A to B is A's own with peer
        // B, and the row B to A is the other's, again with peer B.
        const bool own = link.mbr_gu_id == self.gu_id;
        const Guid peer = own ? link.mf_gu_id : link.mbr_gu_id;
        if (!own && link.mf_gu_id != self.gu_id) return refusal("a link that does not include the member");
        // The GUID kept in `other` is empty until the first link has set it, so the first link
        // chooses the other member and later ones must name the same.
        if (peer == self.gu_id || peer.isEmpty() || (!other.isEmpty() && peer != other))
            return refusal("links with more than one other member");
        // Only the range is checked here; whether the member may set this status depends on the
        // rows already stored and is decided below under the lock.
        if (link.mf_status < 0 || link.mf_status > 2) return refusal("an unknown link status");
        other = peer;
        links.push_back(std::move(link));
    }
    // Must come before the account lookup, because with no links there is no other member to look
    // up.
    if (links.empty()) return reply(envelope({}));
    if (!accounts_.byGuid(other)) return refusal("no such member");

    std::string error;
    // Held until the function returns, so the status read next is still true when the rows are
    // saved. The lock is recursive, so the store's own calls can take it again on this thread.
    auto guard = store_.hold();
    const auto mine =
        store_.select<Member_Friend>("owner = ? AND mf_gu_id = ?", {self.gu_id.toString(), other.toString()}, error);
    // -1 stands for no row at all, which keeps it apart from 0, a request already sent.
    const int myStatus = mine.empty() ? -1 : mine.front().mf_status;
    // One link with status 1 makes the whole list an acceptance, and then each link must be 1. Own
    // 0 with other 2 passes as a request and 1 with 1 as an acceptance, while 1 with 2 is refused.
    const bool accepting = std::any_of(links.begin(), links.end(), [](const auto& l) { return l.mf_status == 1; });
    // An invitation is the sender's own row "sent" (0) beside the other's row "asked" (2); an
    // acceptance has both rows 1. Anything else would let one side write the other's answer.
    for (const Member_Friend& link : links) {
        const bool own = link.mbr_gu_id == self.gu_id;
        const int expected = accepting ? 1 : own ? 0 : 2;
        if (link.mf_status != expected) return refusal("a link status the member cannot set");
    }
    // Friendship needs the other's request first; a request never undoes a friendship.
    if (accepting && myStatus != 2 && myStatus != 1) return refusal("accepting a request nobody made");
    // With no row, or with status 0 or 2, the request goes on, so sending the same request twice
    // is not an error.
    if (!accepting && myStatus == 1) return refusal("asking a friend again");

    const DateTime t = now();
    std::vector<std::string> stored;
    const bool ok = store_.atomically(
        [&](std::string& err) {
            for (Member_Friend& link : links) {
                const auto existing = store_.select<Member_Friend>(
                    "owner = ? AND mf_gu_id = ?", {link.mbr_gu_id.toString(), link.mf_gu_id.toString()}, err);
                // A link already stored keeps its GUID and its first date, whatever the client
                // sent for them; only the modification time moves. A new link gets a fresh GUID.
                link.gu_id = existing.empty() ? newGuid() : existing.front().gu_id;
                link.add_time = existing.empty() ? t : existing.front().add_time;
                link.mod_time = t;
                // The owner is the link's own member, not the caller, so the other's row lands in
                // the other's friend list. A failed save returns false, which undoes a row saved
                // before it.
                if (!store_.save(link.mbr_gu_id.toString(), std::vector<Member_Friend>{link}, err)) return false;
                // Collected during the transaction but answered only after it has been kept; on
                // failure the list is dropped.
                stored.push_back(JsonWriter::write(link));
            }
            return true;
        },
        error);
    if (!ok) return refusal("store: " + error);
    return reply(envelope(stored));
}

// Unlike writeFriends, one call may name several other members. The set merges both directions of
// a link: A to B and B to A, sent by A, leave the single entry B.
SocialDesk::Outcome SocialDesk::deleteFriends(const Member_DataInfo& self, const std::vector<std::string>& texts) {
    std::set<Guid> others;
    for (const std::string& text : texts) {
        Member_Friend link;
        if (!readStrict(text, link)) return refusal("a friend link that does not read");
        if (link.mbr_gu_id == self.gu_id)
            others.insert(link.mf_gu_id);
        else if (link.mf_gu_id == self.gu_id)
            others.insert(link.mbr_gu_id);
        else
            return refusal("a link that does not include the member");
    }
    std::string error;
    // Keeps the ids looked up below valid until they are erased.
    auto guard = store_.hold();
    const bool ok = store_.atomically(
        [&](std::string& err) {
            for (const Guid& other : others) {
                // Both members' rows go in the same transaction, so neither side is left with half
                // a friendship. The ids to erase are looked up by the pair of members; the link
                // ids in the request are not used.
                for (const auto& [owner, peer] : {std::pair{self.gu_id, other}, std::pair{other, self.gu_id}}) {
                    std::vector<Guid> ids;
                    for (const auto& l : store_.select<Member_Friend>("owner = ? AND mf_gu_id = ?",
                                                                      {owner.toString(), peer.toString()}, err))
                        ids.push_back(l.gu_id);
                    if (!store_.erase<Member_Friend>(owner.toString(), ids, err)) return false;
                }
            }
            return true;
        },
        error);
    if (!ok) return refusal("store: " + error);
    return reply(envelope({}));
}

// Passes an event on to another member without storing anything. The member id must belong to an
// account.
SocialDesk::Outcome SocialDesk::relay(HostCalls& host, const Member_DataInfo& /*self*/, Enum_QelEvent event,
                                      const std::string& memberId) {
    if (!accounts_.byMemberId(memberId)) return refusal("no such member id");
    // The member id is both the address of the push and its content.
    host.toKey(memberId, static_cast<std::uint8_t>(event), memberId);
    return {};
}

// --- Mail ----------------------------------------------------------------------------------

SocialDesk::Outcome SocialDesk::systemMails(const Member_DataInfo& self) {
    std::string error;
    const DateTime t = now();
    std::vector<std::string> out;
    // The member's reads in one query: a query for each mail was most of the answer's time.
    std::map<std::string, std::string> reads;
    for (const auto& row :
         store_.rows("SELECT mail, read_time FROM sys_mail_reads WHERE owner = ?", {self.gu_id.toString()}, error)) {
        // get_if gives null for a column that is not text, so a row with a NULL in it is skipped
        // and its mail shows as unread.
        const auto* mail = std::get_if<std::string>(&row[0]);
        const auto* when = std::get_if<std::string>(&row[1]);
        if (mail && when) reads[*mail] = *when;
    }
    // Taken by value on purpose: the read mark and the member's name are filled into the copy, and
    // the catalogue's entry stays the same for everyone.
    for (Sys_Mail mail : catalogue_.mails()) {
        // A mail starting exactly now is already shown; only later ones are held back.
        if (mail.SysMailMain.smm_start > t) continue;
        const auto read = reads.find(mail.SysMailMain.gu_id.toString());
        if (read != reads.end()) {
            mail.IsRead = true;
            DateTime::parse(read->second, mail.ReadTime);
        }
        mail.MemberID = self.gu_id;
        mail.MemberName = self.mbr_alias;
        out.push_back(JsonWriter::write(mail));
    }
    return reply(out);
}

// Sets or clears the member's read mark on a system mail; for a mail of type 2, setting the mark
// is also the claim of its attachments. The request supplies only the mail's GUID, the read flag
// and the read time.
SocialDesk::Outcome SocialDesk::markSystemMail(const Member_DataInfo& self, const std::string& text) {
    Sys_Mail mail;
    if (!readStrict(text, mail)) return refusal("a mail that does not read");
    // Type and attachments are taken from this catalogue entry, so a request cannot change what a
    // mail gives.
    const auto& all = catalogue_.mails();
    const auto stored = std::find_if(all.begin(), all.end(),
                                     [&](const Sys_Mail& m) { return m.SysMailMain.gu_id == mail.SysMailMain.gu_id; });
    if (stored == all.end()) return refusal("no such system mail");
    std::string error;
    // Without the lock, two claims arriving together could both find no read mark and both be
    // granted.
    auto guard = store_.hold();
    if (stored->SysMailMain.smm_type == 2) {
        // Attachments are taken once: neither a second claim nor an undoing of the first.
        const SQLiteValue read = store_.scalar("SELECT read_time FROM sys_mail_reads WHERE owner = ? AND mail = ?",
                                               {self.gu_id.toString(), mail.SysMailMain.gu_id.toString()}, error);
        // scalar gives NULL when there is no row, so a text value means that the claim was made
        // before.
        if (std::holds_alternative<std::string>(read)) return refusal("system mail already claimed");
        if (!mail.IsRead) return refusal("a claim cannot be undone");
    }
    // The default time stands for no time given and is replaced by the server's; any other time is
    // kept as sent.
    const DateTime when = mail.ReadTime == QelShare::DefaultTime ? now() : mail.ReadTime;
    // A claim lets the game's next uploads carry the mail's coins and items.
    MemberAccounts::Balances coins;
    // Runs inside the transaction below and stops at the first item that is not allowed. Mails of
    // another type have nothing to allow and pass.
    const auto allowItems = [&](std::string& err) {
        if (stored->SysMailMain.smm_type != 2) return true;
        for (const Sys_Mail_Sub& sub : stored->SysMailSubList)
            if (!stocks_.allowAttachment(self.gu_id, sub.sms_item, sub.sms_item_code, sub.sms_item_count, err))
                return false;
        return true;
    };
    // For other types the sums stay at zero, so the allowance made below raises nothing.
    if (stored->SysMailMain.smm_type == 2)
        for (const Sys_Mail_Sub& sub : stored->SysMailSubList) addCoins(coins, sub.sms_item, sub.sms_item_count);
    const bool ok = store_.atomically(
        [&](std::string& err) {
            // The read mark is written first, then the coins and items are allowed. The parts are
            // joined by &&, so a failure in any of them makes the body false and takes the read
            // mark back too; the member can claim again. Clearing a mark skips the allowances.
            return (mail.IsRead ? store_.execute(
                                      "INSERT OR REPLACE INTO sys_mail_reads (owner, mail, read_time) VALUES (?, ?, ?)",
                                      {self.gu_id.toString(), mail.SysMailMain.gu_id.toString(), when.toString()}, err)
                                : store_.execute("DELETE FROM sys_mail_reads WHERE owner = ? AND mail = ?",
                                                 {self.gu_id.toString(), mail.SysMailMain.gu_id.toString()}, err)) &&
                   (!mail.IsRead || (accounts_.allowRaise(self.gu_id, coins, err) && allowItems(err)));
        },
        error);
    if (!ok) return refusal("store: " + error);
    return reply(std::string());
}

namespace {

// Pairs each mail with its attachments, one query per mail. The query goes by the mail's GUID and
// not by owner: the attachments belong to the recipient, and sentMails needs them for the sender.
std::vector<Mbr_Mail> withAttachments(ServerStore& store, std::vector<Mbr_Mail_Main> mains, std::string& error) {
    std::vector<Mbr_Mail> out;
    for (Mbr_Mail_Main& main : mains) {
        Mbr_Mail mail;
        mail.MbrMailSubList = store.select<Mbr_Mail_Sub>("mmm_gu_id = ?", {main.gu_id.toString()}, error);
        // Moved only after the query above has used its GUID.
        mail.MbrMailMain = std::move(main);
        out.push_back(std::move(mail));
    }
    return out;
}

}  // namespace

SocialDesk::Outcome SocialDesk::memberMails(const Member_DataInfo& self) {
    std::string error;
    auto mails = withAttachments(store_, store_.ofOwner<Mbr_Mail_Main>(self.gu_id.toString(), error), error);
    return reply(textsOf(mails));
}

// A mail is stored once, as the recipient's row, so the sender's copy is found by the from_gu_id
// column and not by owner.
SocialDesk::Outcome SocialDesk::sentMails(const Member_DataInfo& self) {
    std::string error;
    auto mails =
        withAttachments(store_, store_.select<Mbr_Mail_Main>("from_gu_id = ?", {self.gu_id.toString()}, error), error);
    return reply(textsOf(mails));
}

// Sends a gift to a friend: the server fills in the identities and times, adds up the coins, then
// takes coins and goods from the sender and stores the mail for the recipient in one step.
SocialDesk::Outcome SocialDesk::sendMail(const Member_DataInfo& self, const std::string& text) {
    Mbr_Mail mail;
    if (!readStrict(text, mail)) return refusal("a mail that does not read");
    if (mail.MbrMailSubList.size() > kMaxMailAttachments) return refusal("too many attachments");
    auto recipient = accounts_.byGuid(mail.MbrMailMain.mbr_gu_id);
    if (!recipient) return refusal("no such recipient");
    if (!areFriends(self.gu_id, recipient->gu_id)) return refusal("gifts go to friends only");
    const DateTime t = now();
    // A reference into the mail, so the values set here are also in the mail that is answered at
    // the end.
    Mbr_Mail_Main& main = mail.MbrMailMain;
    // A fresh GUID, sender and read state replace the client's; the subject, content, type and
    // attachments stay as sent.
    main.gu_id = newGuid();
    main.from_gu_id = self.gu_id;
    main.from_name = self.mbr_alias;
    main.mbr_name = recipient->mbr_alias;
    main.add_time = t;
    main.mod_time = t;
    main.mmm_read = false;
    main.mmm_read_time = QelShare::DefaultTime;
    for (Mbr_Mail_Sub& sub : mail.MbrMailSubList) {
        sub.gu_id = newGuid();
        // Ties the attachment to the new GUID of the mail; with the client's value withAttachments
        // and markMemberMail would not find it.
        sub.mmm_gu_id = main.gu_id;
        sub.add_time = t;
        sub.mod_time = t;
    }
    const std::string owner = recipient->gu_id.toString();
    // The coins of a gift leave the sender's balance as the server keeps it (the game's upload
    // that follows carries the same), so that no claim gives coins nobody had.
    MemberAccounts::Balances coins;
    for (const Mbr_Mail_Sub& sub : mail.MbrMailSubList) {
        // A negative count would lower the sum that the sender is charged, so one such attachment
        // refuses the whole gift.
        if (sub.mms_item_count < 0) return refusal("an attachment of fewer than none");
        addCoins(coins, sub.mms_item, sub.mms_item_count);
    }
    // Twenty counts that each fit 32 bits can add up to more than 32 bits hold. The charge below
    // narrows the cost to 32 bits, so this test has to come first.
    if (coins.gold > std::numeric_limits<std::int32_t>::max() || coins.farm > std::numeric_limits<std::int32_t>::max())
        return refusal("a gift of more coins than a balance holds");
    // Its props, seeds and skins leave the sender's stock the same way, before the game's upload
    // of the lowered stock that follows.
    const auto saveMail = [&](std::string& err) {
        // Attachments are taken from the stock one by one; if the third is missing, the false
        // returned here undoes the first two along with the rest of the gift.
        for (const Mbr_Mail_Sub& sub : mail.MbrMailSubList)
            if (!stocks_.takeAttachment(self.gu_id, sub.mms_item, sub.mms_item_code, sub.mms_item_count, err))
                return false;
        // The mail and its attachments are saved under the recipient as owner, which is how
        // memberMails and a claim find them.
        return store_.save(owner, std::vector<Mbr_Mail_Main>{main}, err) &&
               store_.save(owner, mail.MbrMailSubList, err);
    };
    std::string error;
    Member_DataInfo after;
    // Takes one kind of coin, unit 1 for gold and 2 for farm, and runs `alongside` with it. With a
    // cost of zero there is nothing to spend, and the work runs as a plain transaction.
    const auto charge = [&](std::int32_t unit, std::int64_t cost, const std::function<bool(std::string&)>& alongside) {
        if (cost == 0) return store_.atomically(alongside, error);
        return accounts_.spend(self.gu_id, unit, static_cast<std::int32_t>(cost), alongside, after, error) ==
               MemberAccounts::Spent::Done;
    };
    // The farm charge runs inside the gold charge, and saving the mail inside the farm charge, so
    // either all three happen or none. A gift of 3 gold and no farm coins spends 3 gold, and
    // within that the second charge only runs saveMail.
    const bool ok = charge(1, coins.gold, [&](std::string& err) {
        if (charge(2, coins.farm, saveMail)) return true;
        // The inner charge leaves its reason in the shared `error`; copying it into `err` hands it
        // to the outer charge, which reports the failure.
        err = error;
        return false;
    });
    if (!ok) return refusal("gift: " + error);
    return reply(envelope({JsonWriter::write(mail)}));
}

// Updates the read state of a mail the member has received; for type 2 the first change to read is
// the claim. The stored row is edited and saved again, so of the request only the read flag, the
// read time and the open status count.
SocialDesk::Outcome SocialDesk::markMemberMail(const Member_DataInfo& self, const std::string& text) {
    Mbr_Mail mail;
    if (!readStrict(text, mail)) return refusal("a mail that does not read");
    std::string error;
    auto guard = store_.hold();
    // Asking for the owner as well as the GUID makes another member's mail look the same as one
    // that does not exist.
    auto mine = store_.select<Mbr_Mail_Main>("owner = ? AND gu_id = ?",
                                             {self.gu_id.toString(), mail.MbrMailMain.gu_id.toString()}, error);
    if (mine.empty()) return refusal("not a mail of the member");
    Mbr_Mail_Main& main = mine.front();
    // Attachments are taken once: neither a second claim nor an undoing of the first.
    if (main.mmm_type == 2 && main.mmm_read) return refusal("member mail already claimed");
    if (main.mmm_type == 2 && !mail.MbrMailMain.mmm_read) return refusal("a claim cannot be undone");
    main.mmm_read = mail.MbrMailMain.mmm_read;
    // A mail marked read without a time gets the server's. A time that was given is kept, and so
    // is the time sent with a mail marked unread.
    main.mmm_read_time = mail.MbrMailMain.mmm_read && mail.MbrMailMain.mmm_read_time == QelShare::DefaultTime
                             ? now()
                             : mail.MbrMailMain.mmm_read_time;
    // A second claim was refused above, so this is true just once for a mail.
    const bool claim = main.mmm_type == 2 && mail.MbrMailMain.mmm_read;
    main.open_status = mail.MbrMailMain.open_status;
    main.mod_time = now();
    MemberAccounts::Balances coins;
    std::vector<Mbr_Mail_Sub> items;
    if (claim)
        items = store_.select<Mbr_Mail_Sub>("owner = ? AND mmm_gu_id = ?",
                                            {self.gu_id.toString(), main.gu_id.toString()}, error);
    for (const Mbr_Mail_Sub& sub : items) addCoins(coins, sub.mms_item, sub.mms_item_count);
    // Covers the queries above too. If reading the attachments failed, the list could be empty,
    // and saving the read mark would use up the claim for nothing.
    const bool ok =
        error.empty() &&
        store_.atomically(
            [&](std::string& err) {
                // `main` refers to the first element of `mine`, so this saves the changes made
                // above.
                if (!store_.save(self.gu_id.toString(), mine, err)) return false;
                if (!claim) return true;
                for (const Mbr_Mail_Sub& sub : items)
                    if (!stocks_.allowAttachment(self.gu_id, sub.mms_item, sub.mms_item_code, sub.mms_item_count, err))
                        return false;
                // Comes last, and its result is the transaction's: when the coins cannot be
                // allowed, the mail stays unclaimed.
                return accounts_.allowRaise(self.gu_id, coins, err);
            },
            error);
    if (!ok) return refusal("store: " + error);
    return reply(std::string());
}

// --- Chat ----------------------------------------------------------------------------------

SocialDesk::Outcome SocialDesk::publicChat(HostCalls& host, const std::string& room,
                                           const std::set<std::string>& online, const Member_DataInfo& self,
                                           const std::string& text) {
    Chat_PublicInfo line;
    if (!readStrict(text, line)) return refusal("a chat line that does not read");
    if (line.ChatContent.size() > kMaxChatBytes) return refusal("a chat line too long");
    // The sender's id, name, picture and time come from the account and the clock, so a line
    // cannot be written in another's name.
    line.MemberID = self.mbr_id;
    line.MemberAlias = self.mbr_alias;
    line.MemberImg = self.mbr_sys_img;
    line.ChatTime = now();
    std::string error;
    // Stored before it is pushed, so no one sees a line that publicHistory does not have.
    if (!store_.save(self.gu_id.toString(), std::vector<Chat_PublicInfo>{line}, error))
        return refusal("store: " + error);
    // Every player has a room of their own: the channel is every player online, the sender too.
    const std::string pushed = JsonWriter::write(line);
    constexpr auto code = static_cast<std::uint8_t>(Enum_QelEvent::UpdatePublicChat);
    for (const std::string& id : online) host.toKey(id, code, pushed);
    // When the sender is missing from the online set, the loop has not reached them, and the room
    // is written to instead.
    if (!online.count(self.mbr_id)) host.toRoom(room, code, pushed);
    return {};
}

SocialDesk::Outcome SocialDesk::privateChat(HostCalls& host, const std::set<std::string>& online,
                                            const Member_DataInfo& self, const std::string& text) {
    // The checks run from the message to the sender, the addressee and the friendship; only then
    // are the names and the time filled in.
    Chat_PrivateInfo message;
    if (!readStrict(text, message)) return refusal("a message that does not read");
    if (message.ChatContent.size() > kMaxChatBytes) return refusal("a message too long");
    // Pushes, the chat code and the history all go by member id, so a member without one could not
    // be answered.
    if (self.mbr_id.empty()) return refusal("the member has no id yet");
    auto to = accounts_.byMemberId(message.To_MemberID);
    if (!to) return refusal("no such addressee");
    if (!areFriends(self.gu_id, to->gu_id)) return refusal("private messages go to friends only");
    message.From_MemberID = self.mbr_id;
    message.From_MemberAlias = self.mbr_alias;
    message.To_MemberAlias = to->mbr_alias;
    // Computed from the two ids here, so a code sent by the client has no effect.
    message.ChatCode = Chat_PrivateInfo::ChatCodeOf(self.mbr_id, to->mbr_id);
    message.ChatTime = now();
    message.Read = false;
    // A friend who is offline is not written to: the sender is told instead.
    if (!online.count(to->mbr_id)) return reply(std::string(kFriendOffline));
    std::string error;
    // One row, owned by the sender, serves both sides, because privateHistory searches the From
    // and To columns and not the owner.
    if (!store_.save(self.gu_id.toString(), std::vector<Chat_PrivateInfo>{message}, error))
        return refusal("store: " + error);
    // To the two parties only: the addressee and, back, the sender.
    host.toKey(to->mbr_id, static_cast<std::uint8_t>(Enum_QelEvent::UpdateFriendChat), JsonWriter::write(message));
    // The sender's copy is the answer to the request; only the addressee gets a push.
    return reply(JsonWriter::write(message));
}

SocialDesk::Outcome SocialDesk::publicHistory() {
    std::string error;
    // The LIMIT travels in the order text, and the descending order makes it keep the newest
    // lines.
    auto lines =
        store_.select<Chat_PublicInfo>("", {}, error, "rowid DESC LIMIT " + std::to_string(config_.publicChatKept));
    // Back to reading order: of rows 1 to 5 with 3 kept, the query gives 5, 4, 3 and the answer is
    // 3, 4, 5.
    std::reverse(lines.begin(), lines.end());
    return reply(linesOf(lines));
}

SocialDesk::Outcome SocialDesk::privateHistory(const Member_DataInfo& self) {
    std::string error;
    const auto messages =
        store_.select<Chat_PrivateInfo>("From_MemberID = ? OR To_MemberID = ?", {self.mbr_id, self.mbr_id}, error);
    return reply(linesOf(messages));
}

// --- Standing, events, invitations ----------------------------------------------------------

SocialDesk::Outcome SocialDesk::ranking(const std::string& text) {
    // The request record is also the answer: its list, item name and places are filled in and it
    // is sent back.
    Web_Rank rank;
    if (!readStrict(text, rank)) return refusal("a ranking request that does not read");
    // A request for 0 rows gives 30, one for 5 gives 5 and one for 500 gives 100.
    const int rows = std::clamp(rank.Rank_Count <= 0 ? kDefaultRankRows : rank.Rank_Count, 1, kMaxRankRows);
    std::string error;
    auto members = store_.select<Member_DataInfo>("", {}, error);
    // Entries the client sent along would otherwise be ranked with the real ones.
    rank.Rank_List.clear();
    // Copies just the fields a ranking shows, so the rest of the member's record stays out of an
    // answer that others read.
    const auto info = [](const Member_DataInfo& m) {
        RankInfo r;
        r.Member_Name = m.mbr_alias;
        r.Member_Type = m.mbr_type;
        r.Member_Image = m.mbr_sys_img;
        r.Member_AuthID = m.mbr_id;
        r.Member_Level = m.mbr_exe;
        r.Member_FarmCoin = m.mbr_farm_coin;
        return r;
    };
    if (rank.Rank_Item == Enum_RankItem::Rank_FarmCoin || rank.Rank_Item == Enum_RankItem::Rank_MemberLevel) {
        const bool coins = rank.Rank_Item == Enum_RankItem::Rank_FarmCoin;
        // A stable sort keeps members with equal values in the order the store gave them, so the
        // same data gives the same ranking.
        std::stable_sort(members.begin(), members.end(), [&](const auto& a, const auto& b) {
            return coins ? a.mbr_farm_coin > b.mbr_farm_coin : a.mbr_exe > b.mbr_exe;
        });
        for (const auto& m : members) rank.Rank_List.push_back(info(m));
    } else if (rank.Rank_Item == Enum_RankItem::Rank_MemberHarvest) {
        std::map<std::string, std::string> seedNames;
        for (const auto& s : catalogue_.seeds()) seedNames[s.ss_code] = s.ss_name;
        for (const auto& m : members) {
            // Harvest rows of the same seed are added up: rows of 3 and 4 give a total of 7.
            std::map<std::string, int> totals;
            for (const auto& h : store_.ofOwner<Member_Harvest>(m.gu_id.toString(), error))
                totals[h.mh_code] += h.mh_count;
            // One entry per member and seed, so a member with two seeds can hold two places.
            for (const auto& [code, count] : totals) {
                RankInfo r = info(m);
                r.Seed_Code = code;
                // A seed that the catalogue does not list is shown by its code.
                r.Seed_Name = seedNames.count(code) ? seedNames[code] : code;
                r.Seed_Count = count;
                rank.Rank_List.push_back(std::move(r));
            }
        }
        std::stable_sort(rank.Rank_List.begin(), rank.Rank_List.end(),
                         [](const auto& a, const auto& b) { return a.Seed_Count > b.Seed_Count; });
    }
    // Cut only after sorting, so the best entries remain. A rank item handled by neither branch
    // arrives here with an empty list.
    if (rank.Rank_List.size() > static_cast<std::size_t>(rows)) rank.Rank_List.resize(static_cast<std::size_t>(rows));
    // Places count from 1 and are not shared: two equal values get, say, 4 and 5.
    for (std::size_t i = 0; i < rank.Rank_List.size(); ++i) rank.Rank_List[i].Rank_Sort = static_cast<int>(i) + 1;
    rank.Rank_ItemName = QelShare::GetEnumDescription(rank.Rank_Item);
    return reply(envelope({JsonWriter::write(rank)}));
}

// Only asks whether the member has this event's stamp and writes nothing. "repeat" comes with the
// stored stamp, "pass" with the request's record and the member's id in it.
SocialDesk::Outcome SocialDesk::workEventCheck(const Member_DataInfo& self, const std::string& text) {
    Sys_Work_Event event;
    if (!readStrict(text, event)) return refusal("a stamp record that does not read");
    std::string error;
    const auto joined = store_.select<Sys_Work_Event>("owner = ? AND smm_work_code = ?",
                                                      {self.gu_id.toString(), event.smm_work_code}, error);
    if (!joined.empty()) return reply(envelope({JsonWriter::write(joined.front())}, "repeat"));
    event.mbr_id = self.mbr_id;
    return reply(envelope({JsonWriter::write(event)}, "pass"));
}

SocialDesk::Outcome SocialDesk::workEventWrite(const Member_DataInfo& self, const std::string& text) {
    Sys_Work_Event event;
    if (!readStrict(text, event)) return refusal("a stamp record that does not read");
    std::string error;
    // The lookup is made again here under the lock, as a "pass" from workEventCheck may be out of
    // date. Two writes for the same event cannot both find none.
    auto guard = store_.hold();
    const auto joined = store_.select<Sys_Work_Event>("owner = ? AND smm_work_code = ?",
                                                      {self.gu_id.toString(), event.smm_work_code}, error);
    // A repeated write is answered with the first stamp, whose GUID and dates stay as they were.
    if (!joined.empty()) return reply(envelope({JsonWriter::write(joined.front())}, "repeat"));
    event.gu_id = newGuid();
    event.add_time = now();
    event.mod_time = event.add_time;
    event.mbr_id = self.mbr_id;
    if (!store_.save(self.gu_id.toString(), std::vector<Sys_Work_Event>{event}, error))
        return refusal("store: " + error);
    return reply(envelope({JsonWriter::write(event)}));
}

SocialDesk::Outcome SocialDesk::memberExists(const std::string& memberId) {
    // A bare word without an envelope, so the caller compares the text itself.
    return reply(std::string(accounts_.byMemberId(memberId) ? "true" : "false"));
}

SocialDesk::Outcome SocialDesk::inviteRecords(const Member_DataInfo& self, const std::string& text) {
    Member_Invite_Record request;
    if (!readStrict(text, request)) return refusal("an invitation record that does not read");
    // The rows are owned by the inviter, so the member may ask only for invitations made with
    // their own code.
    if (request.mir_invite != self.gu_id) return refusal("the invitations of another member");
    std::string error;
    return reply(textsOf(store_.ofOwner<Member_Invite_Record>(self.gu_id.toString(), error)));
}

// Records that the member used another's invitation code. The member gets gold through
// grantInvitation, and the inviter gets a mail with gold to claim.
SocialDesk::Outcome SocialDesk::writeInvites(const Member_DataInfo& self, const std::vector<std::string>& texts) {
    if (texts.size() != 1) return refusal("not one invitation record");
    Member_Invite_Record r;
    if (!readStrict(texts.front(), r)) return refusal("an invitation record that does not read");
    if (r.mir_invite == self.gu_id) return refusal("an own invitation code");
    auto owner = accounts_.byGuid(r.mir_invite);
    if (!owner) return refusal("no such inviter");
    std::string error;
    auto guard = store_.hold();
    // The row belongs to the inviter, so the search goes by the mir_use column across all owners
    // and not by owner.
    if (!store_.select<Member_Invite_Record>("mir_use = ?", {self.gu_id.toString()}, error).empty())
        return refusal("an invitation code used already");
    const DateTime t = now();
    r.gu_id = newGuid();
    // The user of the code is the caller, whatever the record says.
    r.mir_use = self.gu_id;
    r.add_time = t;
    r.mod_time = t;
    // Only an address literal is kept; anything else the client sends stands for no address.
    if (!isAddressLiteral(r.mir_ip)) r.mir_ip.clear();

    // The owner's thanks: 10 gold coins by mail, unless the owner's code was switched off.
    Mbr_Mail_Main main;
    main.gu_id = newGuid();
    main.from_gu_id = self.gu_id;
    main.from_name = self.mbr_alias;
    main.mbr_gu_id = owner->gu_id;
    main.mbr_name = owner->mbr_alias;
    main.add_time = t;
    main.mod_time = t;
    main.mmm_start = t;
    // The mail's period is 168 hours, seven days from now.
    main.mmm_end = t + std::chrono::hours(24 * 7);
    main.mmm_subject = "來自" + self.mbr_alias + "好友的禮物";
    main.mmm_content = main.mmm_subject;
    // Type 2 makes markMemberMail treat reading it as a claim, so the inviter's gold is allowed
    // only when the mail is claimed.
    main.mmm_type = 2;
    Mbr_Mail_Sub gold;
    gold.gu_id = newGuid();
    gold.mmm_gu_id = main.gu_id;
    gold.add_time = t;
    gold.mod_time = t;
    gold.mms_item = "coin_gold";
    gold.mms_item_count = kInvitationGold;
    const bool thanked = owner->mbr_invite_switch == 0;
    const std::string ownerKey = owner->gu_id.toString();

    Member_DataInfo after;
    std::string reason;
    // The saves run as part of the grant: when one of them fails, the body returns false with the
    // reason and the call is refused.
    const bool ok = accounts_.grantInvitation(
        self.gu_id, kInvitationGold,
        [&](std::string& err) {
            return !thanked || (store_.save(ownerKey, std::vector<Member_Invite_Record>{r}, err) &&
                                store_.save(ownerKey, std::vector<Mbr_Mail_Main>{main}, err) &&
                                store_.save(ownerKey, std::vector<Mbr_Mail_Sub>{gold}, err));
        },
        after, reason);
    if (!ok) return refusal(reason);
    // The player's gold coins as kept now.
    return reply(std::to_string(after.mbr_gold_coin));
}

// Stores a play of the slot game and allows its payout. The checks go from cheap to costly:
// length, form, owner, bet limits, then the payout against the bet and lines.
SocialDesk::Outcome SocialDesk::slotRecord(const Member_DataInfo& self, const std::string& text) {
    if (text.size() > kMaxSlotRecordBytes) return refusal("a slot record that is too long");
    Solt3x3Data spin;
    std::vector<std::string> problems;
    // Stricter than a plain read: a record that was read but left any remark in `problems` is
    // refused as well.
    if (!JsonReader::read(text, spin, problems).record || !problems.empty())
        return refusal("a slot record that is not a play record");
    if (spin.ID != self.mbr_id) return refusal("a slot record of another member");
    // Both limits are themselves allowed bets.
    if (spin.PlayCoin < SlotPayTable::kMinBet || spin.PlayCoin > SlotPayTable::kMaxBet)
        return refusal("a slot bet outside the limits");
    // The bet left the balance before the spin, so the kept balance cannot have gone below 0.
    if (self.mbr_farm_coin < 0) return refusal("a slot bet above the balance");
    // Bounds the allowance below: only a payout that the pay table can give for this bet and these
    // lines gets that far.
    if (!SlotPayTable::payoutPossible(spin.PlayCoin, spin.Getline, spin.GetCoin))
        return refusal("a slot payout that its bet and lines cannot give");
    std::string error;
    // The game adds the payout to its own record and uploads it next.
    const bool ok = store_.atomically(
        [&](std::string& err) {
            // The text goes in unchanged as a bound value. The row and the allowance share the
            // transaction, so no payout is allowed without its record.
            return store_.execute("INSERT INTO slot_records (owner, add_time, record) VALUES (?, ?, ?)",
                                  {self.gu_id.toString(), now().toString(), text}, err) &&
                   accounts_.allowRaise(self.gu_id, {0, spin.GetCoin, 0}, err);
        },
        error);
    if (!ok) return refusal("store: " + error);
    return reply(std::string());
}

// --- Gift exchange ---------------------------------------------------------------------------

int SocialDesk::ordersTaken(const std::string& giftCode) {
    std::string error;
    // Adds up pieces, not orders: orders of 1, 1 and 2 give 4. Every status but 0 counts. COALESCE
    // turns the NULL that SUM gives for no rows into 0.
    const SQLiteValue n = store_.scalar(
        "SELECT COALESCE(SUM(som_count), 0) FROM \"Sys_Order_Main\" WHERE som_gift_code = ? AND som_status <> 0",
        {giftCode}, error);
    const auto* count = std::get_if<std::int64_t>(&n);
    return count ? static_cast<int>(*count) : 0;
}

platform::EventPayload SocialDesk::giftCatalogue() {
    std::vector<std::string> out;
    // A copy, so the order count goes into the answer and not into the catalogue. The count is
    // queried anew for each gift.
    for (Sys_Gift gift : catalogue_.gifts()) {
        gift.GiftOrderCount = ordersTaken(gift.SysGiftMain.sgm_code);
        out.push_back(JsonWriter::write(gift));
    }
    return out;
}

std::vector<Sys_Gift_Order> SocialDesk::ordersOf(const Guid& member) {
    std::string error;
    std::vector<Sys_Gift_Order> out;
    for (auto& main : store_.ofOwner<Sys_Order_Main>(member.toString(), error)) {
        Sys_Gift_Order order;
        // Read before the order's main record is moved away below, since the query needs its GUID.
        order.SysOrderSubList = store_.select<Sys_Order_Sub>("owner = ? AND som_gu_id = ?",
                                                             {member.toString(), main.gu_id.toString()}, error);
        order.SysOrderMain = std::move(main);
        out.push_back(std::move(order));
    }
    return out;
}

namespace {

// Order records hold the status as a plain number, so the named states are converted for
// comparing.
constexpr std::int32_t status(Enum_OrderStatus s) { return static_cast<std::int32_t>(s); }

}  // namespace

// Places a new order when the request has no GUID, otherwise changes a stored one. Both branches
// only prepare `order` and `dropped`; the one transaction at the end writes them. A refusal is an
// envelope marked "error" with a code.
std::string SocialDesk::placeOrder(const Guid& member, const Sys_Gift_Order& request) {
    const DateTime t = now();
    std::string error;
    // Keeps the count of orders taken, and the state of the order being changed, valid until the
    // save. Without it two orders could both take the last piece.
    auto guard = store_.hold();
    Sys_Gift_Order order;
    const auto existing = store_.select<Sys_Order_Main>(
        "owner = ? AND gu_id = ?", {member.toString(), request.SysOrderMain.gu_id.toString()}, error);
    const auto& gifts = catalogue_.gifts();
    const auto giftOf = [&](const std::string& code) {
        return std::find_if(gifts.begin(), gifts.end(),
                            [&](const Sys_Gift& g) { return g.SysGiftMain.sgm_code == code; });
    };
    const std::int32_t wanted = request.SysOrderMain.som_status;
    // Order lines to erase because the catalogue's lines replace them; it stays empty for a new
    // order, a cancellation or a lost draw.
    std::vector<Guid> dropped;
    if (!request.SysOrderMain.gu_id.isEmpty()) {
        // A change of an order this member holds: only from the converted state (1) to delivery
        // data submitted (2), cancelled (3) or a lost draw (6); the same status again is taken
        // as a repeat of a write whose answer was lost. Another member's order, or one never
        // placed, is not found.
        if (existing.empty()) return envelope({"code:GDR004"}, "error");
        const std::int32_t held = existing.front().som_status;
        const bool repeat = held == wanted;
        const bool fromConverted =
            held == status(Enum_OrderStatus::GiftOrder_1) &&
            (wanted == status(Enum_OrderStatus::GiftOrder_2) || wanted == status(Enum_OrderStatus::GiftOrder_3) ||
             wanted == status(Enum_OrderStatus::GiftOrder_6));
        // Held 1 and wanted 6 passes, held 3 and wanted 3 is a repeat, held 2 and wanted 3 is
        // refused.
        if (!repeat && !fromConverted) return envelope({"code:GDR005"}, "error");
        const Sys_Order_Main& r = request.SysOrderMain;
        if (wanted == status(Enum_OrderStatus::GiftOrder_2) &&
            (r.som_name.empty() || r.som_address.empty() || r.som_phone.empty()))
            return envelope({"code:GDR003"}, "error");
        // Work starts from the stored order, so of the request only the status and, for a
        // delivery, the name, address and phone have an effect.
        order.SysOrderMain = existing.front();
        order.SysOrderSubList = store_.select<Sys_Order_Sub>(
            "owner = ? AND som_gu_id = ?", {member.toString(), order.SysOrderMain.gu_id.toString()}, error);
        // Answers with what is stored and writes nothing, so a repeat does not move the
        // modification time or renew the lines.
        if (repeat) return envelope({JsonWriter::write(order)});
        Sys_Order_Main& main = order.SysOrderMain;
        main.som_status = wanted;
        main.mod_time = t;
        if (wanted == status(Enum_OrderStatus::GiftOrder_2)) {
            main.som_name = r.som_name;
            main.som_address = r.som_address;
            main.som_phone = r.som_phone;
            main.som_count = 1;
            // The lines and the price are the catalogue's, not what the game sent.
            const auto gift = giftOf(main.som_gift_code);
            if (gift == gifts.end()) return envelope({"code:GDR004"}, "error");
            main.som_price = gift->SysGiftMain.sgm_cost;
            // The new lines get new GUIDs and would not replace the old ones, so these have to be
            // erased by id or the order would show both sets.
            for (const Sys_Order_Sub& old : order.SysOrderSubList) dropped.push_back(old.gu_id);
            order.SysOrderSubList.clear();
            for (const Sys_Gift_Sub& line : gift->SysGiftSubList) {
                Sys_Order_Sub sub;
                sub.gu_id = newGuid();
                sub.som_gu_id = main.gu_id;
                sub.add_time = t;
                sub.mod_time = t;
                sub.sos_fruit_count = line.sgs_fruit_count;
                sub.sos_fruit_name = line.sgs_fruit_name;
                sub.sos_small_code = line.sgs_small_code;
                sub.sos_small_count = line.sgs_small_count;
                order.SysOrderSubList.push_back(std::move(sub));
            }
        }
    } else {
        // A new order is a conversion about to be drawn.
        if (wanted != status(Enum_OrderStatus::GiftOrder_1)) return envelope({"code:GDR005"}, "error");
        const auto gift = giftOf(request.SysOrderMain.som_gift_code);
        if (gift == gifts.end()) return envelope({"code:GDR004"}, "error");
        const Sys_Gift_Main& g = gift->SysGiftMain;
        if (g.open_status != 0) return envelope({"code:GDR005"}, "error");
        // Both ends of the period belong to it.
        if (t < g.sgm_start || t > g.sgm_end) return envelope({"code:GDR006"}, "error");
        // A missing, zero or negative count becomes one piece.
        const int count = std::max(1, request.SysOrderMain.som_count);
        // A total of 0 or less means no limit. With a total of 10 and 9 taken, one more piece
        // passes and two are refused.
        if (g.sgm_total > 0 && ordersTaken(g.sgm_code) + count > g.sgm_total) return envelope({"code:GDR007"}, "error");
        // The status and the lines are the request's; the GUID, owner, dates, count, gift name and
        // order number are replaced next.
        order = request;
        Sys_Order_Main& main = order.SysOrderMain;
        main.gu_id = newGuid();
        main.mbr_gu_id = member;
        main.add_time = t;
        main.mod_time = t;
        main.som_count = count;
        main.som_gift_name = g.sgm_name;
        // Built by position from the time's text, which has to begin like YYYY-MM-DD: characters 0
        // to 3, 5 to 6 and 8 to 9 give NFYYYYMMDD, followed by a dash and the first eight
        // characters of the order's GUID. Changing the text format of the time would change order
        // numbers.
        main.som_no = "NF" + t.toString().substr(0, 4) + t.toString().substr(5, 2) + t.toString().substr(8, 2) + "-" +
                      main.gu_id.toString().substr(0, 8);
        for (Sys_Order_Sub& sub : order.SysOrderSubList) {
            sub.gu_id = newGuid();
            // Ties the lines to the GUID just made, by which ordersOf looks them up.
            sub.som_gu_id = main.gu_id;
            sub.add_time = t;
            sub.mod_time = t;
        }
    }
    const bool ok = store_.atomically(
        [&](std::string& err) {
            // Erasing the old lines, saving the order and saving its lines succeed or fail
            // together, so an order is not left without its lines. The erase is skipped when
            // nothing was dropped.
            return (dropped.empty() || store_.erase<Sys_Order_Sub>(member.toString(), dropped, err)) &&
                   store_.save(member.toString(), std::vector<Sys_Order_Main>{order.SysOrderMain}, err) &&
                   store_.save(member.toString(), order.SysOrderSubList, err);
        },
        error);
    // The client gets only the code; the store's own reason is not passed on.
    if (!ok) return envelope({"code:GDR003"}, "error");
    return envelope({JsonWriter::write(order)});
}

}  // namespace server
