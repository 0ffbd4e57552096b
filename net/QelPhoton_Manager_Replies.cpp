// The game server's replies, driven by two tables. Every event received in the room is looked
// up in both: the reply table says how its reply is taken, the acknowledgement table what is
// posted for it on the status callback.
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Log.h"
#include "model/AI_Mood.h"
#include "model/JsonReader.h"
#include "model/JsonWriter.h"
#include "model/LocalCatalogueQuery.h"
#include "model/LocalTables.h"
#include "model/Member_FriendInfo.h"
#include "model/QelShare.h"
#include "model/Sys_Bug.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Farm_Skin.h"
#include "model/Sys_Mascot.h"
#include "model/Sys_Mascot_Skin.h"
#include "model/Sys_Out.h"
#include "model/Sys_Seed.h"
#include "model/Sys_Skill.h"
#include "model/Sys_Tool.h"
#include "model/Sys_Weather.h"
#include "model/Sys_Weather_Event.h"
#include "net/QelPhoton_Manager.h"
#include "net/ports/MoldingShopPort.h"
#include "net/ports/NuTripeGetPlayerDataPort.h"
#include "net/ports/PlayCountCheckPort.h"
#include "net/ports/UI_FriendListPort.h"
#include "state/earth_sql.h"

namespace {

using E = Enum_QelEvent;
using Q = Enum_QelError;
using S = Enum_EventStatus;
using Data = std::vector<std::string>;

std::string payloadText(const platform::EventPayload& payload) {
    if (const auto* text = std::get_if<std::string>(&payload)) return *text;
    std::string out = "[";
    if (const auto* list = std::get_if<Data>(&payload)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (i) out += ",";
            JsonWriter::appendString(out, (*list)[i]);
        }
    }
    return out + "]";
}

Data payloadList(const platform::EventPayload& payload) {
    if (const auto* list = std::get_if<Data>(&payload)) return *list;
    if (const auto* text = std::get_if<std::string>(&payload)) return {*text};
    return {};
}

// --- The columns of a downloaded table ----------------------------------------------------

// The reply's data to records; false on bad data.
template <class T> using Convert = std::function<bool(const Data&, std::vector<T>&)>;
// The local table replaced from the records (clearing first).
template <class T> using Write = bool (LocalTables::*)(const std::vector<T>&, bool, std::string&);
// Where the records are kept.
template <class T> using Keep = std::function<void(std::vector<T>&)>;

template <class T> Convert<T> plain(bool (QelShare::*convert)(std::vector<T>&, QelShare::ObjectData)) {
    return [convert](const Data& data, std::vector<T>& records) { return (QelShare().*convert)(records, data); };
}

// Stock records name their catalogue row, read from the local database.
template <class T>
Convert<T> withCatalogue(bool (QelShare::*convert)(std::vector<T>&, QelShare::ObjectData, CatalogueQuery&)) {
    return [convert](const Data& data, std::vector<T>& records) {
        LocalDatabase& database = earth_sql::database();
        std::string error;
        if (!database.open(error)) return false;
        LocalCatalogueQuery catalogue(database);
        return (QelShare().*convert)(records, data, catalogue);
    };
}

// A farm's records arrive grouped by farm and are kept as one list, farm after farm.
template <class T> Convert<T> perFarm(bool (QelShare::*convert)(GuidListMap<T>&, QelShare::ObjectData)) {
    return [convert](const Data& data, std::vector<T>& records) {
        GuidListMap<T> byFarm;
        if (!(QelShare().*convert)(byFarm, data)) return false;
        for (const auto& [farm, list] : byFarm) records.insert(records.end(), list.begin(), list.end());
        return true;
    };
}

// The hub's list holds what its local table holds: the placeholder record that an empty reply
// converts to is left out, as the table writers leave it out.
template <class T> Keep<T> asStored(std::vector<T>& list) {
    return [&list](std::vector<T>& records) {
        std::erase_if(records, [](const T& record) { return LocalTables::skips(record); });
        list = std::move(records);
    };
}

template <class T> Keep<T> asConverted(std::vector<T>& list) {
    return [&list](std::vector<T>& records) { list = std::move(records); };
}

void keepSeeds(std::vector<Member_Seed>& seeds) {
    earth_sql::pubMemberSeeds = std::make_shared<std::vector<Member_Seed>>(std::move(seeds));
}

// A reply without records converts to one empty entry: no skins.
void keepCreatureSkins(std::vector<Member_Mascot_Skin>& skins) {
    if (!skins.empty() && skins.front().gu_id.isEmpty()) skins.clear();
    earth_sql::pubMemberMascotSkin = std::move(skins);
}

// The skin shop shows one empty entry rather than none.
void keepSkinCatalogue(std::vector<Sys_Mascot_Skin>& skins) {
    if (skins.empty()) skins.emplace_back();
    if (auto* shop = QelPhoton_Manager::neighbours.MoldingShop) shop->Mascot_Skins() = std::move(skins);
}

void keepFriends(std::vector<Member_FriendInfo>& friends) {
    if (auto* list = QelPhoton_Manager::neighbours.UI_FriendList) list->GetFriends() = std::move(friends);
}

// A mail list without records converts to one undated entry: no mail.
void keepSystemMail(std::vector<Sys_Mail>& mail) {
    if (!mail.empty() && mail.front().SysMailMain.add_time == QelShare::DefaultTime) mail.clear();
    earth_sql::pubSysMail = std::move(mail);
}

void keepMemberMail(std::vector<Mbr_Mail>& mail) {
    if (!mail.empty() && mail.front().MbrMailMain.add_time == QelShare::DefaultTime) mail.clear();
    earth_sql::pubMemberMail = std::move(mail);
}

void keepPlayCount(std::vector<Member_Play_Count>& counts) {
    if (auto* runner = QelPhoton_Manager::neighbours.PlayCountCheck)
        runner->GetPlay_Count() = counts.empty() ? Member_Play_Count() : counts.front();
}

void keepVillageItem(std::vector<Member_Item>& items) {
    auto* village = QelPhoton_Manager::neighbours.NuTripeGetPlayerData;
    if (!village) return;
    if (items.empty())
        village->M_Item().reset();
    else
        village->M_Item() = items.front();
}

// The first house skins of a run stay.
void keepHouseSkins(std::vector<Member_HouseSkin>& skins) {
    auto* village = QelPhoton_Manager::neighbours.NuTripeGetPlayerData;
    if (village && !village->M_HouseSkin()) village->M_HouseSkin() = std::move(skins);
}

// A room has at least three pieces of furniture; fewer leave the room as it is.
void keepHouseItems(std::vector<Member_House_Item>& items) {
    auto* village = QelPhoton_Manager::neighbours.NuTripeGetPlayerData;
    if (village && items.size() >= 3) village->M_House_Items() = std::move(items);
}

// --- Replies handled by code of their own ---------------------------------------------------

using Handler = std::function<void(QelPhoton_Manager&, const platform::EventPayload&)>;

Handler onText(void (QelPhoton_Manager::*handle)(const std::string&)) {
    return [handle](QelPhoton_Manager& link, const platform::EventPayload& payload) {
        (link.*handle)(payloadText(payload));
    };
}

Handler onList(void (QelPhoton_Manager::*handle)(const Data&)) {
    return [handle](QelPhoton_Manager& link, const platform::EventPayload& payload) {
        (link.*handle)(payloadList(payload));
    };
}

Handler onPayload(void (QelPhoton_Manager::*handle)(const platform::EventPayload&)) {
    return [handle](QelPhoton_Manager& link, const platform::EventPayload& payload) { (link.*handle)(payload); };
}

// The answer to a member upload: empty when the server took it whole; the member's balances as
// the server kept them when it would not take a raise of them, which replace the game's.
void takeKeptBalances(QelPhoton_Manager& link, const platform::EventPayload& payload) {
    const std::string text = payloadText(payload);
    if (text.empty()) return;
    Member_DataInfo kept;
    std::vector<std::string> errors;
    if (!JsonReader::read(text, kept, errors).record || !errors.empty() || kept.gu_id != link.CurrentMemberData.gu_id) {
        engine::Log::warning("member upload: an answer that is not the member's balances");
        return;
    }
    link.CurrentMemberData.mbr_gold_coin = kept.mbr_gold_coin;
    link.CurrentMemberData.mbr_farm_coin = kept.mbr_farm_coin;
    link.CurrentMemberData.mbr_exe = kept.mbr_exe;
}

// A notice whose content is not read.
Handler onNotice(void (QelPhoton_Manager::*handle)()) {
    return [handle](QelPhoton_Manager& link, const platform::EventPayload&) { (link.*handle)(); };
}

template <class Row> const Row* rowOf(const std::vector<Row>& rows, E event) {
    auto it = std::find_if(rows.begin(), rows.end(), [event](const Row& row) { return row.event == event; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

struct QelPhoton_Manager::Reply {
    // How a failed download is reported.
    enum class Failure {
        Chain,        // under 3: the chain stops when it waits for this step, else a plain report
        OwnAndChain,  // under its own number as well, the chain stopping as above
        Own,          // under its own number only (downloads outside the chain)
    };
    // What follows a stored download.
    enum class Then {
        StepDone,       // the chain's step of this event is done
        StepOrRefresh,  // the same while the chain waits for it, else (event, Success, "更新資料完成")
        Report,         // (event, Success, empty text)
    };

    E event;
    // A downloaded table: converts the reply, writes its local table and keeps its list; false
    // when it did not convert or was not written (`error` says why), and then nothing changed.
    std::function<bool(const Data&, std::string& error)> store;
    Q badData = Q::None;
    Then then = Then::StepDone;
    Failure failure = Failure::Chain;
    // Any other reply.
    Handler handle;

    // One downloaded table, taken by the route described at the reply table.
    template <class T> static Reply download(E event, Convert<T> convert, std::type_identity_t<Write<T>> write,
                                             std::type_identity_t<Keep<T>> keep, Q badData, Then then = Then::StepDone,
                                             Failure failure = Failure::Chain) {
        auto store = [convert, write, keep](const Data& data, std::string& error) {
            std::vector<T> records;
            if (!convert(data, records)) return false;
            if (write && !(LocalTables(earth_sql::database()).*write)(records, true, error)) return false;
            if (keep) keep(records);
            return true;
        };
        return Reply{event, store, badData, then, failure, nullptr};
    }

    static Reply handled(E event, Handler handle) {
        return Reply{event, nullptr, Q::None, Then::StepDone, Failure::Chain, std::move(handle)};
    }

    // A stock upload's answer: empty when the server took the upload; the stock as the server
    // keeps it when it would not take the raise, which replaces the list (and its table) by the
    // route of a download.
    template <class T> static Reply keptStock(E event, Convert<T> convert, std::type_identity_t<Write<T>> write,
                                              std::type_identity_t<Keep<T>> keep) {
        auto store = download<T>(event, convert, write, keep, Q::None).store;
        return handled(event, [store](QelPhoton_Manager&, const platform::EventPayload& payload) {
            const auto* list = std::get_if<Data>(&payload);
            if (!list) return;
            std::string error;
            try {
                if (store(*list, error)) return;
            } catch (const std::exception& e) {
                error = e.what();
            }
            engine::Log::warning("stock upload: the stock the server kept was not taken: ", error);
        });
    }
};

struct QelPhoton_Manager::Acknowledgement {
    enum class Text { Empty, Reply };
    enum class Overlay { Stays, Finished };
    enum class Order { AfterReply, BeforeReply };

    // The answer received.
    E event;
    // Posted with Success (None posts nothing), with an empty text or the reply's.
    E posted;
    Text text = Text::Empty;
    // The loading overlay waited for this answer.
    Overlay overlay = Overlay::Stays;
    Order order = Order::AfterReply;
};

const std::vector<QelPhoton_Manager::Reply>& QelPhoton_Manager::replies() {
    using R = Reply;
    using T = Reply::Then;
    using F = Reply::Failure;
    using M = QelPhoton_Manager;
    using L = LocalTables;
    using QS = QelShare;
    // The route of every downloaded list: the reply is converted whole; the local table, when
    // the list has one, is replaced from those records; only then do they go where the list is
    // kept (the hub's list, or the holder of a later subsystem). Nothing reads a table back, so
    // each list is held once in memory and its table follows it from the same records, and a
    // reply that fails to convert or to be written leaves both as they were.
    static const std::vector<Reply> rows = {
        // The member tables of the download chain, kept in the hub. The seed and skill stocks
        // are kept as converted (an empty reply leaves one default record).
        R::download(E::GetMemberFarm, plain(&QS::setObjectDataToMemberFarm), &L::setSQLite_MemberFarmList,
                    asStored(earth_sql::pubMemberFarm), Q::MF003),
        R::download(E::GetMemberFarmSkin, withCatalogue(&QS::setObjectDataToMemberFarmSkin), nullptr,
                    asConverted(earth_sql::pubMemberFarmSkin), Q::MK003),
        R::download(E::GetMemberFarmTool, perFarm(&QS::setObjectDataToMemberFarmTool), &L::setSQLite_MemberFarmToolList,
                    asStored(earth_sql::pubMemberFarmTool), Q::MFT002),
        R::download(E::GetMemberFarmEvent, perFarm(&QS::setObjectDataToMemberFarmEvent),
                    &L::setSQLite_MemberFarmEventList, asStored(earth_sql::pubmemberFarmEvent), Q::MFT002),
        R::download(E::GetMemberFarmLand, perFarm(&QS::setObjectDataToMemberFarmLand), &L::setSQLite_MemberFarmLandList,
                    asStored(earth_sql::pubMemberFarmLand), Q::MFL002),
        R::download(E::GetMemberSeed, withCatalogue(&QS::setObjectDataToMemberSeed), &L::setSQLite_MemberSeedList,
                    keepSeeds, Q::MS003),
        R::download(E::GetMemberTool, withCatalogue(&QS::setObjectDataToMemberTool), &L::setSQLite_MemberToolList,
                    asStored(earth_sql::pubMemberTool), Q::MT003),
        R::download(E::GetMemberSkill, withCatalogue(&QS::setObjectDataToMemberSkill), &L::setSQLite_MemberSkillList,
                    asConverted(earth_sql::pubMemberSkill), Q::MK003),
        R::download(E::GetMemberMascot, plain(&QS::setObjectDataToMemberMascot), &L::setSQLite_MemberMascotList,
                    asStored(earth_sql::pubMemberMascot), Q::MK003),
        R::download(E::GetMemberMascotSkin, plain(&QS::setObjectDataTo<Member_Mascot_Skin>), nullptr, keepCreatureSkins,
                    Q::MK003),
        R::download(E::GetMemberMascotEvent, plain(&QS::setObjectDataToMemberMascotEvent),
                    &L::setSQLite_MemberMascotEventList, asStored(earth_sql::pubMemberMascotEvent), Q::MK003),
        R::download(E::GetMemberHarvest, plain(&QS::setObjectDataToMemberHarvest), &L::setSQLite_MemberHarvestList,
                    asStored(earth_sql::pubMemberHarvest), Q::MK003),
        R::download(E::GetMemberSuccess, plain(&QS::setObjectDataToMemberSuccess), nullptr,
                    asConverted(earth_sql::pubMemberSuccess), Q::MK003),
        R::download(E::GetMemberFriend, plain(&QS::setObjectDataToMemberFriend), nullptr, keepFriends, Q::MMAIL003),
        R::download(E::GetSysMail, plain(&QS::setObjectDataToSysMail), nullptr, keepSystemMail, Q::SMAIL002),
        R::download(E::GetMemberMail, plain(&QS::setObjectDataToMemberMail), nullptr, keepMemberMail, Q::MMAIL003),

        // The catalogues of the download chain: local tables only. The seed catalogue is also
        // refreshed on demand by the fruit market.
        R::download(E::UpdateSysFarm, plain(&QS::setObjectDataToSysFarm), &L::setSQLite_SysFarmList, nullptr, Q::SF002),
        R::download(E::UpdateSysFarmSkin, plain(&QS::setObjectDataToSysFarmSkin), &L::setSQLite_SysFarmSkinList,
                    nullptr, Q::SK002),
        R::download(E::UpdateSysSeed, plain(&QS::setObjectDataToSysSeed), &L::setSQLite_SysSeedList, nullptr, Q::SS002,
                    T::StepOrRefresh),
        R::download(E::UpdateSysTool, plain(&QS::setObjectDataToSysTool), &L::setSQLite_SysToolList, nullptr, Q::ST002),
        R::download(E::UpdateSysSkill, plain(&QS::setObjectDataToSysSkill), &L::setSQLite_SysSkillList, nullptr,
                    Q::SK002),
        R::download(E::UpdateSysWeather, plain(&QS::setObjectDataToSysWeather), &L::setSQLite_SysWeatherList, nullptr,
                    Q::SW002),
        R::download(E::UpdateSysMascot, plain(&QS::setObjectDataToSysMascot), &L::setSQLite_SysMascotList, nullptr,
                    Q::SM002),
        R::download(E::UpdateSysMascotSkin, plain(&QS::setObjectDataTo<Sys_Mascot_Skin>), nullptr, keepSkinCatalogue,
                    Q::SMS002, T::StepDone, F::OwnAndChain),
        R::download(E::UpdateSysBug, plain(&QS::setObjectDataToSysBug), &L::setSQLite_SysBugList, nullptr, Q::SB002),
        R::download(E::UpdateWeatherEvent, plain(&QS::setObjectDataToWeatherEvent), &L::setSQLite_WeatherEventList,
                    nullptr, Q::SW002),
        R::download(E::UpdateAIMood, plain(&QS::setObjectDataToAIMood), &L::setSQLite_AIMoodList, nullptr, Q::SB002),
        R::download(E::UpdateSysOut, plain(&QS::setObjectDataToSysOut), &L::setSQLite_SysOutList, nullptr, Q::SOUT002),

        // Downloads outside the chain, into the holders of the runner and the village.
        R::download(E::GetMemberPlayCount, plain(&QS::setObjectDataToMemberPlayCount), nullptr, keepPlayCount, Q::MK003,
                    T::Report, F::Own),
        R::download(E::GetMemberItem, plain(&QS::setObjectDataTo<Member_Item>), nullptr, keepVillageItem, Q::MK003,
                    T::Report, F::Own),
        R::download(E::GetMemberHouseSkin, plain(&QS::setObjectDataTo<Member_HouseSkin>), nullptr, keepHouseSkins,
                    Q::MK003, T::Report, F::Own),
        R::download(E::GetMemberHouseItem, plain(&QS::setObjectDataTo<Member_House_Item>), nullptr, keepHouseItems,
                    Q::MK003, T::Report, F::Own),

        // Identity, control and log-in.
        R::handled(E::GetMemberToken, onText(&M::handleToken)),
        R::handled(E::GetSysInfo, onText(&M::GetSysInfo)),
        R::handled(E::GetMemberAuthID, onText(&M::handleMemberId)),
        R::handled(E::GetMemberData, onText(&M::GetMemberData)),
        R::handled(E::ExistMemberAuthID, onText(&M::handleExistAnswer)),
        R::handled(E::GetMemberInviteRecord, onList(&M::GetInviteRecord)),

        // Exchange, mail, friends, chat, rankings and stamp events.
        R::handled(E::GetMemberGiftOrder, onPayload(&M::handleGiftOrderList)),
        R::handled(E::UpdateSysGift, onList(&M::handleGiftCatalogue)),
        R::handled(E::WriteMemberGiftOrder, onText(&M::handleGiftOrderAnswer)),
        R::handled(E::WriteMemberPurchase, onList(&M::handlePurchaseAnswer)),
        R::handled(E::WriteMemberData, takeKeptBalances),
        R::handled(E::WriteMemberAccount, takeKeptBalances),
        R::keptStock(E::WriteMemberFarmSkin, withCatalogue(&QS::setObjectDataToMemberFarmSkin), nullptr,
                     asConverted(earth_sql::pubMemberFarmSkin)),
        R::keptStock(E::WriteMemberSeed, withCatalogue(&QS::setObjectDataToMemberSeed), &L::setSQLite_MemberSeedList,
                     keepSeeds),
        R::keptStock(E::WriteMemberTool, withCatalogue(&QS::setObjectDataToMemberTool), &L::setSQLite_MemberToolList,
                     asStored(earth_sql::pubMemberTool)),
        R::keptStock(E::WriteMemberMascot, plain(&QS::setObjectDataToMemberMascot), &L::setSQLite_MemberMascotList,
                     asStored(earth_sql::pubMemberMascot)),
        R::keptStock(E::WriteMemberMascotSkin, plain(&QS::setObjectDataTo<Member_Mascot_Skin>), nullptr,
                     keepCreatureSkins),
        R::keptStock(E::WriteMemberHarvest, plain(&QS::setObjectDataToMemberHarvest), &L::setSQLite_MemberHarvestList,
                     asStored(earth_sql::pubMemberHarvest)),
        R::keptStock(E::WriteMemberSuccess, plain(&QS::setObjectDataToMemberSuccess), nullptr,
                     asConverted(earth_sql::pubMemberSuccess)),
        R::handled(E::NoticeSysMailUpdate, onNotice(&M::UpdateSysMail)),
        R::handled(E::NoticeMemberMailUpdate, onNotice(&M::UpdateMbrMail)),
        R::handled(E::GetMemberData2, onText(&M::handleSearchFriend)),
        R::handled(E::NotiFriendUpdate, onText(&M::handleFriendNotice)),
        R::handled(E::UpdateOnlinePlayer, onText(&M::handleOnlinePlayers)),
        R::handled(E::SendID, [](M& link, const platform::EventPayload&) { link.UpdateData_CallBack(E::SendID); }),
        R::handled(E::InitChatRecord, onText(&M::handlePublicChatRecord)),
        R::handled(E::FriendChatRecord, onText(&M::handleFriendChatRecord)),
        R::handled(E::UpdateFriendChat, onText(&M::UpdateFriendChat)),
        R::handled(E::GetSenderMail, onList(&M::handleSenderRecord)),
        R::handled(E::GetWebRank, onText(&M::handleRanking)),
        R::handled(E::SysWorkEventRepteat, onText(&M::handleWorkEventCheck)),
        R::handled(E::SysWorkEventWrite, onText(&M::handleWorkEventWrite)),
    };
    return rows;
}

const std::vector<QelPhoton_Manager::Acknowledgement>& QelPhoton_Manager::acknowledgements() {
    using Text = Acknowledgement::Text;
    using Overlay = Acknowledgement::Overlay;
    using Order = Acknowledgement::Order;
    static const std::vector<Acknowledgement> rows = {
        // The uploads, confirmed under the numbers the hub listens to.
        {E::WriteMemberData, E::WriteMemberData, Text::Empty, Overlay::Finished},
        {E::WriteMemberFarmSkin, E::WriteMemberFarmSkinToSQLite, Text::Empty, Overlay::Finished},
        {E::WriteMemberFarmTool, E::WriteMemberFarmToolToSQLite},
        {E::DelMemberFarmTool, E::WriteMemberFarmToolToSQLite},
        {E::WriteMemberFarmEvent, E::WriteMemberFarmEventToSQLite},
        {E::WriteMemberFarmLand, E::WriteMemberFarmLandToSQLite},
        {E::WriteMemberSeed, E::WriteMemberSeedToSQLite, Text::Empty, Overlay::Finished},
        {E::WriteMemberTool, E::WriteMemberToolToSQLite, Text::Empty, Overlay::Finished},
        {E::WriteMemberSkill, E::WriteMemberSkillToSQLite},
        {E::WriteMemberMascot, E::WriteMemberMascotToSQLite},
        {E::WriteMemberMascotSkin, E::WriteMemberMascotSkin},
        {E::WriteMemberMascotEvent, E::WriteMemberMascotEventToSQLite},
        {E::WriteMemberHarvest, E::WriteMemberHarvestToSQLite},
        {E::WriteMemberPlayCount, E::WriteMemberPlayCount},
        {E::WriteMemberItem, E::WriteMemberItem},
        // Reported as well: the mail claim counts its own writes.
        {E::SetSysMail, E::SetSysMail, Text::Empty, Overlay::Finished},
        {E::SetMemberMail, E::SetMemberMail, Text::Empty, Overlay::Finished},
        // Social answers passed on with their text.
        {E::WriteMemberFriend, E::WriteMemberFriend, Text::Reply},
        {E::DelMemberFriend, E::DelMemberFriend, Text::Reply},
        {E::GetSenderMail, E::GetSenderMail, Text::Reply},
        {E::WriteMemberMail, E::WriteMemberMail, Text::Reply},
        {E::UpdatePublicChat, E::UpdatePublicChat, Text::Reply},
        // The invitation's reward as granted: the player's gold coins as the server keeps them.
        {E::WriteMemberInviteRecord, E::WriteMemberInviteRecord, Text::Reply},
        // Replies of the reply table that are reported as well, whatever their data.
        {E::GetMemberMascotSkin, E::GetMemberMascotSkin, Text::Empty, Overlay::Stays, Order::BeforeReply},
        {E::GetMemberFriend, E::GetMemberFriend, Text::Reply},
        {E::FriendChatRecord, E::FriendChatRecord, Text::Reply},
        {E::UpdateOnlinePlayer, E::UpdateOnlinePlayer, Text::Reply},
    };
    return rows;
}

void QelPhoton_Manager::onEvent(std::uint8_t code, const platform::EventPayload& payload, int senderActor) {
    if (senderActor != platform::kPluginActor) {
        engine::Log::debug("event ", static_cast<int>(code), " from actor ", senderActor, " dropped");
        return;
    }
    if (code > 199) return;
    Enum_QelEvent event = Enum_QelEvent::None;
    QelShare::CheckEnum(static_cast<std::int32_t>(code), event);
    if (event == Enum_QelEvent::None) {
        // Unlisted numbers of the protocol's range are passed over; 0 and 124 to 199 are unknown.
        if (code != 0 && code < 124) return;
        post(Enum_QelEvent::None, S::Fail, "未知的回傳事件");
        return;
    }
    answerArrived(event);
    if (std::holds_alternative<std::monostate>(payload)) {
        post(event, S::Fail, "未知的回傳值");
        // A chain step whose answer came empty would otherwise wait for ever.
        if (waitingStep_ == event) failRequest(event);
        return;
    }
    const Reply* reply = rowOf(replies(), event);
    const Acknowledgement* ack = rowOf(acknowledgements(), event);
    if (ack && ack->order == Acknowledgement::Order::BeforeReply) acknowledge(*ack, payload);
    if (reply) take(*reply, payload);
    if (ack && ack->order == Acknowledgement::Order::AfterReply) acknowledge(*ack, payload);
}

void QelPhoton_Manager::take(const Reply& row, const platform::EventPayload& payload) {
    if (row.handle) return row.handle(*this, payload);
    std::string error;
    bool stored = false;
    try {
        stored = row.store(payloadList(payload), error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!stored) {
        if (error.empty())
            engine::Log::debug("table ", static_cast<int>(row.event), " did not convert");
        else
            engine::Log::error("table ", static_cast<int>(row.event), " not stored: ", error);
        return downloadFailed(row);
    }
    switch (row.then) {
        case Reply::Then::StepDone:
            return UpdateData_CallBack(row.event);
        case Reply::Then::StepOrRefresh:
            if (waitingStep_ == row.event) return UpdateData_CallBack(row.event);
            return post(row.event, S::Success, "更新資料完成");
        case Reply::Then::Report:
            return post(row.event, S::Success, "");
    }
}

void QelPhoton_Manager::downloadFailed(const Reply& row) {
    const std::string text = failText(row.badData);
    if (row.failure != Reply::Failure::Chain) post(row.event, S::Fail, text);
    if (row.failure == Reply::Failure::Own) return;
    if (waitingStep_ == row.event)
        chainFail(E::UpdateDataEvent, text);
    else if (row.failure == Reply::Failure::Chain)
        post(E::UpdateDataEvent, S::Fail, text);
}

void QelPhoton_Manager::acknowledge(const Acknowledgement& row, const platform::EventPayload& payload) {
    if (row.posted != E::None)
        post(row.posted, S::Success, row.text == Acknowledgement::Text::Reply ? payloadText(payload) : std::string());
    if (row.overlay == Acknowledgement::Overlay::Finished) earth_sql::loadingIsOK(row.event);
}
