// The grocery's purchases, the exchange of gold for farm coins, the temple's donations, the fruit
// market's sales and the farm's pickups: the request, and the server's answer, whose balances and
// records of the item (stock or fruit) replace the game's whether the server granted or refused.
#include <algorithm>

#include "model/JsonReader.h"
#include "model/JsonWriter.h"
#include "model/Member_Purchase.h"
#include "net/QelPhoton_Manager.h"
#include "state/earth_sql.h"

namespace {

using E = Enum_QelEvent;
using S = Enum_EventStatus;

// Reads the records from index from to the end. With nothing there it succeeds with no rows, which
// is a valid answer. It stops at the first bad record with the earlier ones already in out, so a
// caller must drop out on false.
template <class T> bool readAll(const std::vector<std::string>& data, std::size_t from, std::vector<T>& out) {
    for (std::size_t i = from; i < data.size(); ++i) {
        T record;
        std::vector<std::string> errors;
        if (!JsonReader::read(data[i], record, errors).record || !errors.empty()) return false;
        out.push_back(std::move(record));
    }
    return true;
}

// The game's records of the item give way to the server's, in place of the first of them.
template <class T, class Of> void replaceRows(std::vector<T>& list, const Guid& item, Of itemOf, std::vector<T> rows) {
    auto first = std::find_if(list.begin(), list.end(), [&](const T& r) { return itemOf(r) == item; });
    // Kept as an index because erase_if invalidates the iterator. With [A, X, B, X] and one new
    // row X1 for item X, at is 1, the erase leaves [A, B] and the insert gives [A, X1, B]. For an
    // item not in the list at is the old size and the rows go to the end.
    const auto at = first - list.begin();
    std::erase_if(list, [&](const T& r) { return itemOf(r) == item; });
    list.insert(list.begin() + std::min<std::ptrdiff_t>(at, static_cast<std::ptrdiff_t>(list.size())), rows.begin(),
                rows.end());
}

}  // namespace

void QelPhoton_Manager::WriteMemberPurchase(const Member_Purchase& purchase) {
    SendPhotonEvent(E::WriteMemberPurchase, JsonWriter::write(purchase));
}

void QelPhoton_Manager::handlePurchaseAnswer(const std::vector<std::string>& data) {
    Member_Purchase purchase;
    Member_DataInfo member;
    std::vector<std::string> errors;
    // The answer is the purchase, then the member, then the rows of the item from index 2. The
    // size is tested before the two are read, and the GUID must be the player's own, so that no
    // other member's balances are taken.
    const bool read = data.size() >= 2 && JsonReader::read(data[0], purchase, errors).record &&
                      JsonReader::read(data[1], member, errors).record && errors.empty() &&
                      member.gu_id == CurrentMemberData.gu_id;
    std::vector<Member_Seed> seeds;
    std::vector<Member_Tool> tools;
    std::vector<Member_Harvest> fruit;
    // A pickup with mp_unit 0 brings a tool, so its rows are read and stored like those of a Prop.
    // Rows sent with any other pickup are not read.
    const bool prize = purchase.mp_kind == Member_Purchase::Pickup && purchase.mp_unit == 0;
    // Everything is read into locals before the game's data is touched, so one bad row leaves the
    // balances and the lists as they were.
    if (!read || (purchase.mp_kind == Member_Purchase::Seed && !readAll(data, 2, seeds)) ||
        ((purchase.mp_kind == Member_Purchase::Prop || prize) && !readAll(data, 2, tools)) ||
        (purchase.mp_kind == Member_Purchase::Sale && !readAll(data, 2, fruit))) {
        post(E::WriteMemberPurchase, S::Fail, "未知的回傳值");
        return;
    }
    CurrentMemberData.mbr_gold_coin = member.mbr_gold_coin;
    CurrentMemberData.mbr_farm_coin = member.mbr_farm_coin;
    if (purchase.mp_kind == Member_Purchase::Seed) {
        // The pointer is null until a seed list has been stored; the rows need a list to go into.
        if (!earth_sql::pubMemberSeeds) earth_sql::pubMemberSeeds = std::make_shared<std::vector<Member_Seed>>();
        replaceRows(
            *earth_sql::pubMemberSeeds, purchase.mp_item, [](const Member_Seed& s) { return s.ss_gu_id; },
            std::move(seeds));
    } else if (purchase.mp_kind == Member_Purchase::Prop || prize) {
        replaceRows(
            earth_sql::pubMemberTool, purchase.mp_item, [](const Member_Tool& t) { return t.st_gu_id; },
            std::move(tools));
    } else if (purchase.mp_kind == Member_Purchase::Sale) {
        // The store rows of the fruit as the server keeps them, in their places.
        for (Member_Harvest& kept : fruit) {
            // Matched by the row's own GUID and not by mp_item, and rows the server does not
            // mention stay: a store of H1 and H2 answered with H2 and H3 ends as H1, the new H2,
            // H3.
            auto at = std::find_if(earth_sql::pubMemberHarvest.begin(), earth_sql::pubMemberHarvest.end(),
                                   [&](const Member_Harvest& h) { return h.gu_id == kept.gu_id; });
            if (at != earth_sql::pubMemberHarvest.end())
                *at = std::move(kept);
            else
                earth_sql::pubMemberHarvest.push_back(std::move(kept));
        }
    }
    const bool exchange = purchase.mp_kind == Member_Purchase::Exchange;
    const bool donation = purchase.mp_kind == Member_Purchase::Donation;
    const bool sale = purchase.mp_kind == Member_Purchase::Sale;
    const bool pickup = purchase.mp_kind == Member_Purchase::Pickup;
    // Looked at only after the balances and rows are in place, because a refusal carries the
    // server's figures too. The kind only picks the message.
    if (purchase.mp_result != Member_Purchase::Bought) {
        post(E::WriteMemberPurchase, S::Fail,
             exchange   ? "兌換失敗"
             : donation ? "捐獻失敗"
             : sale     ? "出售失敗"
             : pickup   ? ""
                        : "購買失敗");
        return;
    }
    post(E::WriteMemberPurchase, S::Success, "");
    // These kinds changed no seed or tool stock, so the purchase status is all they post.
    if (exchange || donation || sale || (pickup && !prize)) return;
    // The same stock event that the acknowledgement table posts after a seed or tool upload, so
    // its listeners learn of the new stock in the same way.
    post(purchase.mp_kind == Member_Purchase::Seed ? E::WriteMemberSeedToSQLite : E::WriteMemberToolToSQLite,
         S::Success, "");
}
