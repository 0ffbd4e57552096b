// The game server's requests in one table: each event's row says what the request must prove
// (nothing, a bound session, the session's own token, GUID or public id), the payload it takes
// (a text, a list, or one record read strictly) and how it is answered; dispatch() applies the
// row before its handler runs, so that a handler holds only its own logic. The handlers of the
// member tables, one for each record type, are here with the rows that name them.
#include <array>
#include <set>
#include <type_traits>

#include "engine/core/Log.h"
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
#include "platform/JsonText.h"
#include "server/GamePlugin.h"
#include "server/RecordTexts.h"

namespace server {
namespace {

// The member a record of a member table belongs to: by its member GUID, or by the farm it
// lies on.
template <class T> bool belongsTo(const T& record, const Guid& member, const std::set<Guid>& farms) {
    // Decided at compile time for each record type: a type with its own member GUID uses that and
    // ignores `farms`, so callers may leave the set empty for it.
    if constexpr (requires { record.mbr_gu_id; }) {
        return record.mbr_gu_id == member;
    } else {
        // The farm named in the record must be one the store already holds for the member. With an
        // empty set no record of this kind belongs to anyone, so a farm has to be stored before
        // the records that lie on it.
        return farms.count(record.mf_gu_id) > 0;
    }
}

// What a stored record may hold beyond its owner; "" when it is sound. A prop stock names a
// catalogue prop and never holds fewer than none.
template <class T> std::string unsound(const T&, const Catalogue&) { return {}; }
// Being no template, this overload is preferred for a Member_Tool, while other record types take
// the template above and pass. A rule for another type is added the same way, ahead of upload().
std::string unsound(const Member_Tool& stock, const Catalogue& catalogue) {
    // Zero is allowed: a used-up stock may stay as a row.
    if (stock.mt_count < 0) return "a prop stock below zero";
    // The stock's GUID is looked up by walking the prop catalogue, once for each uploaded record.
    for (const Sys_Tool& tool : catalogue.tools())
        if (tool.gu_id == stock.st_gu_id) return {};
    return "a prop stock of no catalogue prop";
}

}  // namespace

// Answers all rows of one table that belong to the bound member. The owner comes from the
// session's binding and not from the request's text, which the row has already used to prove the
// token.
template <class T> void GamePlugin::download(Request& r) {
    std::string error;
    const auto rows = store_.ofOwner<T>(r.self->member.toString(), error);
    // Tested before the rows are used, because a failed read and a member with no rows could
    // otherwise look alike, and the game would take the failure for an empty table.
    if (!error.empty()) return refuse(r, "store: " + error);
    answer(r, textsOf(rows));
}

// Answers the rows of one table that lie on the farms the request lists. The text is a JSON array
// of farm GUIDs; every farm in it must be the member's own. If the member has farms F1, F2 and F3
// and asks for F1, F3 and F1 again, the answer holds the rows of F1 and F3, each row once.
template <class T> void GamePlugin::farmDownload(Request& r) {
    const Binding* b = r.self;
    const auto list = platform::JsonText::parse(*r.text);
    if (!list.is_array()) return refuse(r, "not a JSON array of farm GUIDs");
    // Read from the store for each request, so a farm uploaded earlier on the same session counts
    // at once.
    const std::set<Guid> own = farmsOf(b->member);
    std::set<Guid> asked;
    for (const auto& item : list) {
        Guid g;
        // One entry that is not a GUID text refuses the whole request rather than being passed
        // over, so the game is not given a partial answer that looks complete.
        if (!item.is_string() || !Guid::parse(item.get<std::string>(), g)) return refuse(r, "not a farm GUID");
        // An empty GUID names no farm and is skipped before the ownership test, which would refuse
        // it. A list of nothing but empty ones is answered with an empty list.
        if (g.isEmpty()) continue;
        if (!own.count(g)) return refuse(r, "a farm of another member");
        // A set, so a farm named twice is kept once.
        asked.insert(g);
    }
    std::string error;
    std::vector<T> rows;
    // The store reads by owner, not by farm, so all of the member's rows of this type are fetched
    // and the farms not asked for are dropped here.
    for (auto& row : store_.ofOwner<T>(b->member.toString(), error))
        if (asked.count(row.mf_gu_id)) rows.push_back(std::move(row));
    answer(r, textsOf(rows));
}

// Stores a list of records in two steps: first each text is read and checked, then all of them are
// handed over together. A refusal in the first step therefore leaves nothing written, however many
// records before it were sound.
template <class T> void GamePlugin::upload(Request& r) {
    const Binding* b = r.self;
    std::set<Guid> farms;
    // The member's farms cost a store read, so they are fetched only for record types without a
    // member GUID of their own, the case in which belongsTo() looks at them.
    if constexpr (!requires(T t) { t.mbr_gu_id; }) farms = farmsOf(b->member);
    std::vector<T> records;
    records.reserve(r.list->size());
    for (const std::string& text : *r.list) {
        T record;
        if (!readStrict(text, record)) return refuse(r, "a record that does not read");
        // A record without a GUID has no row to go to and is dropped quietly. This comes before
        // the ownership test, so such a record does not refuse the others.
        if (record.gu_id.isEmpty()) continue;
        if (!belongsTo(record, b->member, farms)) return refuse(r, "a record of another member");
        // The last check: it sees only records that read, have a GUID and belong to the member.
        if (const std::string why = unsound(record, catalogue_); !why.empty()) return refuse(r, why);
        records.push_back(std::move(record));
    }
    std::string error;
    // Tables whose rows are counted stocks go through StockRaises, which may keep other amounts
    // than those uploaded; the rest are saved as they came. The choice is made at compile time, so
    // each record type has only one of the two paths.
    if constexpr (StockRaises::kCounted<T>) {
        std::vector<T> kept;
        std::vector<std::string> notes;
        const StockRaises::Verdict verdict = stocks_.store(b->member, records, kept, notes, error);
        for (const std::string& note : notes)
            log("game plug-in: member " + b->member.toString() + " event " + std::to_string(static_cast<int>(r.event)) +
                " " + note);
        // The notes are logged before this test, so they appear in the log for a failed store as
        // well.
        if (verdict == StockRaises::Verdict::Failed) return refuse(r, "store: " + error);
        // The game takes the stock the server kept, as after a refused purchase.
        return answer(r, verdict == StockRaises::Verdict::Kept ? platform::EventPayload(textsOf(kept))
                                                               : platform::EventPayload(std::string()));
    } else {
        // The owner passed is the bound member, which for farm records is the member whose farms
        // were checked above.
        if (!store_.save(b->member.toString(), records, error)) return refuse(r, "store: " + error);
        answer(r, std::string());
    }
}

// Deletes rows by GUID for the bound member. All texts are parsed before the store is touched, so
// one that is no GUID refuses the request with nothing deleted.
template <class T> void GamePlugin::erase(Request& r) {
    const Binding* b = r.self;
    std::vector<Guid> ids;
    for (const std::string& text : *r.list) {
        Guid g;
        if (!Guid::parse(text, g)) return refuse(r, "not a GUID");
        ids.push_back(g);
    }
    // Rows are keyed by their owner: a GUID of another member's row deletes nothing.
    std::string error;
    bool erased = false;
    // Fruit rows are erased through the same StockRaises object that other desks and the uploads
    // of counted stocks use, not directly in the store, so a change to how fruit is deleted
    // belongs there.
    if constexpr (std::is_same_v<T, Member_Harvest>)
        erased = stocks_.eraseFruit(b->member, ids, error);
    else
        erased = store_.erase<T>(b->member.toString(), ids, error);
    if (!erased) return refuse(r, "store: " + error);
    answer(r, std::string());
}

template <class R> GamePlugin::Route GamePlugin::record(Enum_QelEvent event, Needs needs, Access access,
                                                        void (GamePlugin::*handle)(Request&, const R&),
                                                        std::function<void(GamePlugin&, Request&)> unreadable) {
    // `unreadable` is kept in two places because a payload can fail at two points: dispatch() uses
    // the copy in the Route when the payload is no text at all, and the handler below uses its
    // captured copy when the text does not read as an R.
    return Route{event,
                 needs,
                 Takes::Record,
                 access,
                 [handle, unreadable](GamePlugin& p, Request& r) {
                     // A fresh record for each request, so no field is carried over from an
                     // earlier one. It lives until the handler returns, and the handler must not
                     // keep a reference to it.
                     R read;
                     // Being strict, this leaves the handler to judge only the values of a
                     // well-formed record, not its shape.
                     if (readStrict(*r.text, read)) return (p.*handle)(r, read);
                     if (unreadable) return unreadable(p, r);
                     p.refuse(r, "a record that does not read");
                 },
                 unreadable};
}

// Builds the table on the first call and returns the same one afterwards. The small builders below
// differ in what they put around the handler; the rows then read as one line for each request.
const std::vector<GamePlugin::Route>& GamePlugin::routes() {
    using E = Enum_QelEvent;
    using N = Needs;
    using T = Takes;
    using A = Access;
    using P = GamePlugin;
    // Wraps a member function that finds its input in the Request. With no `unreadable`, a payload
    // of the wrong kind is refused by dispatch().
    const auto row = [](E event, N needs, T takes, A access, void (P::*handle)(Request&)) {
        return Route{event, needs, takes, access, [handle](P& p, Request& r) { (p.*handle)(r); }, nullptr};
    };
    // Only the pointer to the record name is captured, so it must outlive the table; the rows pass
    // string literals, which do.
    const auto catalogue = [](E event, const char* recordName) {
        return Route{event,
                     N::Nothing,
                     T::Text,
                     A::Catalogue,
                     [recordName](P& p, Request& r) { p.catalogueList(r, recordName); },
                     nullptr};
    };
    // The social requests, for the bound member as the store holds it now.
    using Social = SocialDesk::Outcome (*)(P&, Request&, const Member_DataInfo&);
    const auto social = [](E event, N needs, T takes, A access, Social handle) {
        return Route{event,
                     needs,
                     takes,
                     access,
                     [handle](P& p, Request& r) {
                         // The binding holds only the GUID and public id, so the full record is
                         // read again for each request and shows changes made since the log-in.
                         auto self = p.accounts_.byGuid(r.self->member);
                         // A binding can outlast its member record: the session stays bound even
                         // when the store no longer finds the member.
                         if (!self) return p.refuse(r, "member gone");
                         const SocialDesk::Outcome out = handle(p, r, *self);
                         // A refusal wins over an answer, so an outcome that carries both is only
                         // refused.
                         if (!out.refusal.empty()) return p.refuse(r, out.refusal);
                         // An outcome with neither refusal nor answer sends nothing back from
                         // here.
                         if (out.answer) p.answer(r, *out.answer);
                     },
                     nullptr};
    };
    // The access given in a row decides where and when it runs. A Catalogue row may run on the
    // host's thread and so must need no session and read no worker state. A Reads row may be
    // answered before the commit. A handler that can write belongs under Writes, or its batch
    // loses the early answers from that point on. The static is initialised once even if both
    // threads arrive together.
    static const std::vector<Route> rows = {
        // The control record and the catalogue, the same for everyone.
        row(E::GetSysInfo, N::Nothing, T::Text, A::Catalogue, &P::systemInfo),
        catalogue(E::UpdateSysFarm, "Sys_Farm"),
        catalogue(E::UpdateSysFarmSkin, "Sys_Farm_Skin"),
        catalogue(E::UpdateSysSeed, "Sys_Seed"),
        catalogue(E::UpdateSysTool, "Sys_Tool"),
        catalogue(E::UpdateSysSkill, "Sys_Skill"),
        catalogue(E::UpdateSysWeather, "Sys_Weather"),
        catalogue(E::UpdateSysMascot, "Sys_Mascot"),
        catalogue(E::UpdateSysMascotSkin, "Sys_Mascot_Skin"),
        catalogue(E::UpdateSysBug, "Sys_Bug"),
        catalogue(E::UpdateWeatherEvent, "Sys_Weather_Event"),
        catalogue(E::UpdateAIMood, "AI_Mood"),
        catalogue(E::UpdateSysOut, "Sys_Out"),
        row(E::UpdateSysGift, N::Nothing, T::Text, A::Reads, &P::giftCatalogue),

        // Identity: the log-in by token binds the session; the rest are the bound member's.
        row(E::GetMemberData, N::Nothing, T::Text, A::Writes, &P::memberData),
        row(E::GetMemberAuthID, N::OwnGuid, T::Text, A::Writes, &P::memberId),
        row(E::GetMemberData2, N::BoundSession, T::Text, A::Reads, &P::memberSearch),
        row(E::SendID, N::OwnId, T::Text, A::Reads, &P::sendId),
        record<Member_DataInfo>(E::WriteMemberData, N::BoundSession, A::Writes, &P::memberUpload),
        record<Member_DataInfo>(E::WriteMemberAccount, N::BoundSession, A::Writes, &P::memberUpload),

        // The member's tables, asked for by the token.
        row(E::GetMemberFarm, N::OwnToken, T::Text, A::Reads, &P::download<Member_Farm>),
        row(E::GetMemberFarmSkin, N::OwnToken, T::Text, A::Reads, &P::download<Member_Farm_Skin>),
        row(E::GetMemberSeed, N::OwnToken, T::Text, A::Reads, &P::download<Member_Seed>),
        row(E::GetMemberTool, N::OwnToken, T::Text, A::Reads, &P::download<Member_Tool>),
        row(E::GetMemberSkill, N::OwnToken, T::Text, A::Reads, &P::download<Member_Skill>),
        row(E::GetMemberMascot, N::OwnToken, T::Text, A::Reads, &P::download<Member_Mascot>),
        row(E::GetMemberMascotSkin, N::OwnToken, T::Text, A::Reads, &P::download<Member_Mascot_Skin>),
        row(E::GetMemberMascotEvent, N::OwnToken, T::Text, A::Reads, &P::download<Member_Mascot_Event>),
        row(E::GetMemberHarvest, N::OwnToken, T::Text, A::Reads, &P::download<Member_Harvest>),
        row(E::GetMemberSuccess, N::OwnToken, T::Text, A::Reads, &P::download<Member_Success>),
        row(E::GetMemberPlayCount, N::OwnToken, T::Text, A::Reads, &P::download<Member_Play_Count>),
        row(E::GetMemberItem, N::OwnToken, T::Text, A::Reads, &P::download<Member_Item>),
        row(E::GetMemberHouseSkin, N::OwnToken, T::Text, A::Reads, &P::download<Member_HouseSkin>),
        row(E::GetMemberHouseItem, N::OwnToken, T::Text, A::Reads, &P::download<Member_House_Item>),
        row(E::GetMemberGiftOrder, N::OwnToken, T::Text, A::Reads, &P::giftOrders),
        // A farm's records, by a list of the member's own farms.
        row(E::GetMemberFarmTool, N::BoundSession, T::Text, A::Reads, &P::farmDownload<Member_Farm_Tool>),
        row(E::GetMemberFarmEvent, N::BoundSession, T::Text, A::Reads, &P::farmDownload<Member_Farm_Event>),
        row(E::GetMemberFarmLand, N::BoundSession, T::Text, A::Reads, &P::farmDownload<Member_Farm_Land>),

        // The member's uploads and deletions, lists of records or GUIDs.
        row(E::WriteMemberFarm, N::BoundSession, T::List, A::Writes, &P::upload<Member_Farm>),
        row(E::WriteMemberFarmSkin, N::BoundSession, T::List, A::Writes, &P::upload<Member_Farm_Skin>),
        row(E::WriteMemberFarmTool, N::BoundSession, T::List, A::Writes, &P::upload<Member_Farm_Tool>),
        row(E::WriteMemberFarmEvent, N::BoundSession, T::List, A::Writes, &P::upload<Member_Farm_Event>),
        row(E::WriteMemberFarmLand, N::BoundSession, T::List, A::Writes, &P::upload<Member_Farm_Land>),
        row(E::WriteMemberSeed, N::BoundSession, T::List, A::Writes, &P::upload<Member_Seed>),
        row(E::WriteMemberTool, N::BoundSession, T::List, A::Writes, &P::upload<Member_Tool>),
        row(E::WriteMemberSkill, N::BoundSession, T::List, A::Writes, &P::upload<Member_Skill>),
        row(E::WriteMemberMascot, N::BoundSession, T::List, A::Writes, &P::upload<Member_Mascot>),
        row(E::WriteMemberMascotSkin, N::BoundSession, T::List, A::Writes, &P::upload<Member_Mascot_Skin>),
        row(E::WriteMemberMascotEvent, N::BoundSession, T::List, A::Writes, &P::upload<Member_Mascot_Event>),
        row(E::WriteMemberHarvest, N::BoundSession, T::List, A::Writes, &P::upload<Member_Harvest>),
        row(E::WriteMemberSuccess, N::BoundSession, T::List, A::Writes, &P::upload<Member_Success>),
        row(E::DelMemberFarmTool, N::BoundSession, T::List, A::Writes, &P::erase<Member_Farm_Tool>),
        row(E::DelMemberFarmEvent, N::BoundSession, T::List, A::Writes, &P::erase<Member_Farm_Event>),
        row(E::DelMemberMascotEvent, N::BoundSession, T::List, A::Writes, &P::erase<Member_Mascot_Event>),
        row(E::DelMemberHarvest, N::BoundSession, T::List, A::Writes, &P::erase<Member_Harvest>),
        row(E::WriteMemberPlayCount, N::BoundSession, T::List, A::Writes, &P::villageWrite),
        row(E::WriteMemberItem, N::BoundSession, T::List, A::Writes, &P::villageWrite),
        row(E::WriteMemberHouseSkin, N::BoundSession, T::List, A::Writes, &P::villageWrite),
        row(E::WriteMemberHouseItem, N::BoundSession, T::List, A::Writes, &P::villageWrite),

        // Checked requests: a gift order that does not read is answered with the game's code.
        record<Sys_Gift_Order>(E::WriteMemberGiftOrder, N::BoundSession, A::Writes, &P::writeGiftOrder,
                               [](P& p, Request& r) { p.answer(r, p.envelope({"code:GDR003"}, "error")); }),
        record<Member_Purchase>(E::WriteMemberPurchase, N::BoundSession, A::Writes, &P::purchase),

        // Friends, mail, chat, rankings, stamps, invitations and the slot machine.
        social(E::GetMemberFriend, N::OwnGuid, T::Text, A::Reads,
               [](P& p, Request&, const Member_DataInfo& self) { return p.social_.friends(p.online(), self); }),
        social(E::WriteMemberFriend, N::BoundSession, T::List, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) { return p.social_.writeFriends(self, *r.list); }),
        social(E::DelMemberFriend, N::BoundSession, T::List, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) { return p.social_.deleteFriends(self, *r.list); }),
        social(E::NotiFriendUpdate, N::BoundSession, T::Text, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) {
                   // `host` here is the collector of this batch's calls, not the host itself:
                   // whatever the relay sends joins the answers and reaches the host's thread with
                   // them.
                   return p.social_.relay(r.host, self, E::NotiFriendUpdate, *r.text);
               }),
        social(E::NoticeMemberMailUpdate, N::BoundSession, T::Text, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) {
                   return p.social_.relay(r.host, self, E::NoticeMemberMailUpdate, *r.text);
               }),
        social(E::GetSysMail, N::OwnGuid, T::Text, A::Reads,
               [](P& p, Request&, const Member_DataInfo& self) { return p.social_.systemMails(self); }),
        social(E::GetMemberMail, N::OwnGuid, T::Text, A::Reads,
               [](P& p, Request&, const Member_DataInfo& self) { return p.social_.memberMails(self); }),
        social(E::GetSenderMail, N::OwnGuid, T::Text, A::Writes,
               [](P& p, Request&, const Member_DataInfo& self) { return p.social_.sentMails(self); }),
        social(E::WriteMemberMail, N::BoundSession, T::Text, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) { return p.social_.sendMail(self, *r.text); }),
        social(E::SetSysMail, N::BoundSession, T::Text, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) { return p.social_.markSystemMail(self, *r.text); }),
        social(E::SetMemberMail, N::BoundSession, T::Text, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) { return p.social_.markMemberMail(self, *r.text); }),
        social(E::UpdatePublicChat, N::BoundSession, T::Text, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) {
                   // online() reads the worker's onlineKeys_, so a row that uses it must not have
                   // Catalogue access. The room is the one the event was raised in, carried along
                   // in the job.
                   return p.social_.publicChat(r.host, r.room, p.online(), self, *r.text);
               }),
        social(E::UpdateFriendChat, N::BoundSession, T::Text, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) {
                   // No room is passed here, unlike for the public chat: the recipients are found
                   // without it.
                   return p.social_.privateChat(r.host, p.online(), self, *r.text);
               }),
        social(E::InitChatRecord, N::OwnId, T::Text, A::Reads,
               [](P& p, Request&, const Member_DataInfo&) { return p.social_.publicHistory(); }),
        social(E::FriendChatRecord, N::OwnId, T::Text, A::Reads,
               [](P& p, Request&, const Member_DataInfo& self) { return p.social_.privateHistory(self); }),
        social(E::GetWebRank, N::BoundSession, T::Text, A::Writes,
               [](P& p, Request& r, const Member_DataInfo&) { return p.social_.ranking(*r.text); }),
        social(E::SysWorkEventRepteat, N::BoundSession, T::Text, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) { return p.social_.workEventCheck(self, *r.text); }),
        social(E::SysWorkEventWrite, N::BoundSession, T::Text, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) { return p.social_.workEventWrite(self, *r.text); }),
        social(E::ExistMemberAuthID, N::BoundSession, T::Text, A::Writes,
               [](P& p, Request& r, const Member_DataInfo&) { return p.social_.memberExists(*r.text); }),
        social(E::GetMemberInviteRecord, N::BoundSession, T::Text, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) { return p.social_.inviteRecords(self, *r.text); }),
        social(E::WriteMemberInviteRecord, N::BoundSession, T::List, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) { return p.social_.writeInvites(self, *r.list); }),
        social(E::Solt3x3Record, N::BoundSession, T::Text, A::Writes,
               [](P& p, Request& r, const Member_DataInfo& self) { return p.social_.slotRecord(self, *r.text); }),
    };
    return rows;
}

// Turns an event number into its row, or null for a number without one. It is called several times
// for each event, when it is received, sorted and dispatched, so the lookup is an array index and
// not a search through the rows.
const GamePlugin::Route* GamePlugin::routeOf(std::uint8_t code) {
    static const auto byCode = [] {
        // The braces set all 256 entries to null, one for each value a std::uint8_t can take, so
        // any code that arrives can be used as an index without a range test.
        std::array<const Route*, 256> out{};
        // The pointers stay valid because the vector in routes() is constant and lives until the
        // program ends. If two rows named the same event, the later one would replace the earlier.
        for (const Route& route : routes()) out[static_cast<std::uint8_t>(route.event)] = &route;
        return out;
    }();
    return byCode[code];
}

bool GamePlugin::fromCatalogue(std::uint8_t code) {
    const Route* route = routeOf(code);
    // An unknown number gives false, so it is queued for the worker, whose dispatch() logs it.
    return route && route->access == Access::Catalogue;
}

bool GamePlugin::onlyReads(std::uint8_t code) {
    const Route* route = routeOf(code);
    // Catalogue rows count as reads too: such a request reaches the worker when its session still
    // has calls under way. An unknown number counts as a write, so it waits for the next due
    // batch.
    return route && route->access != Access::Writes;
}

// Applies a request's row in a fixed order: find the row, prove who is asking, check the kind of
// payload, run the handler. It runs on the worker for queued events and on the host's thread for
// catalogue requests that onEvent() answers directly.
void GamePlugin::dispatch(Request& r) {
    const Route* route = routeOf(static_cast<std::uint8_t>(r.event));
    if (!route) {
        // A number the game never sends (or one it only uses locally): noted, not answered.
        const std::string line = "game plug-in: event " + std::to_string(static_cast<int>(r.event)) + " ignored";
        // Goes to the configured log when there is one and otherwise to the engine's debug level,
        // below the info level that log() uses.
        if (config_.log)
            config_.log(line);
        else
            engine::Log::debug(line);
        return;
    }
    // At most one of the two is set, and both stay null for a payload of another kind. The
    // pointers lead into the payload the request refers to, so they last as long as the request.
    r.text = std::get_if<std::string>(&r.payload);
    r.list = std::get_if<std::vector<std::string>>(&r.payload);
    // The need is tested before the kind of payload, so an unbound session that also sends the
    // wrong kind is refused for being unbound. In each case below the assignment inside the
    // condition sets `self` for the handler.
    switch (route->needs) {
        case Needs::Nothing:
            break;
        case Needs::BoundSession:
            if (!(r.self = bound(r.sender))) return refuse(r, "session not bound to a member");
            break;
        case Needs::OwnToken:
            // The one need with a side effect: an unbound session is bound here, and stays bound
            // even if the handler then refuses.
            if (!(r.self = byToken(r))) return refuse(r, "token of no member or of another member");
            break;
        case Needs::OwnGuid:
            if (!(r.self = byOwnGuid(r))) return refuse(r, "not the session's member");
            break;
        case Needs::OwnId:
            if (!(r.self = byOwnId(r))) return refuse(r, "not the session's member id");
            break;
    }
    // Takes::Record counts as a text at this point. A list sent to the gift order row leaves
    // `text` null and gets that row's own error answer; the same list sent to the purchase row is
    // refused as "not a text".
    if (route->takes == Takes::List ? !r.list : !r.text) {
        if (route->unreadable) return route->unreadable(*this, r);
        return refuse(r, route->takes == Takes::List ? "not a list" : "not a text");
    }
    // From here a handler may use `self` without a null test if its row needs a member, and `text`
    // or `list` according to what the row takes. A row given the wrong need or kind would break
    // that.
    route->handle(*this, r);
}

}  // namespace server
