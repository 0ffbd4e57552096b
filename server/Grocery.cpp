/*
 * Settles one purchase: the requested code is looked up in the catalogue, the count, unit and cost
 * are checked against that row, and only then are stock and coins touched. The new stock is worked
 * out on copies in memory and written through a callback handed to the accounts' spend. Whatever
 * the outcome, the answer is built at the end from the loaded stock lists, so a refused purchase
 * still reports the stock as it was.
 */
#include "server/Grocery.h"

#include <algorithm>

#include "model/JsonWriter.h"
#include "model/Member_Seed.h"
#include "model/Member_Tool.h"
#include "platform/SecureRandom.h"

namespace server {
namespace {

Guid freshGuid() {
    Guid g;
    Guid::parse(platform::SecureRandom::guid(), g);
    return g;
}

// The fields that seed and tool rows have in common, so that the checks after the lookup need not
// know which kind was asked for.
struct Price {
    Guid item;
    std::int32_t price = 0;
    std::int32_t unit = 0;
};

template <class T> std::vector<std::string> texts(const std::vector<T>& rows) {
    std::vector<std::string> out;
    for (const T& r : rows) out.push_back(JsonWriter::write(r));
    return out;
}

// Adds `count` to the first record `credited` picks, or to a new record `make` builds under the
// GUID the game gave it (a fresh one when the member already has a record of that GUID).
template <class T, class Pick, class Make, class Add> bool credit(std::vector<T>& rows, const std::vector<T>& all,
                                                                  const Guid& asked, Pick credited, Make make, Add add,
                                                                  std::int32_t count, std::vector<T>& changed) {
    // `rows` holds only the records of the bought item, while `all` holds every record of this
    // type the member owns; a GUID clash has to be looked for in the latter.
    auto it = std::find_if(rows.begin(), rows.end(), credited);
    if (it == rows.end()) {
        const bool taken =
            asked.isEmpty() || std::any_of(all.begin(), all.end(), [&](const T& r) { return r.gu_id == asked; });
        rows.push_back(make(taken ? freshGuid() : asked));
        // push_back may move the vector's storage, so the iterator is taken anew.
        it = rows.end() - 1;
    }
    // On overflow the copy in `rows` is left spoiled and `changed` stays empty; the caller must
    // rebuild `rows` before showing them, as buy does with ofItem.
    if (!add(*it, count)) return false;
    changed = {*it};
    return true;
}

}  // namespace

std::vector<std::string> Grocery::buy(const Guid& member, Member_Purchase p, std::string& reason) {
    const std::string owner = member.toString();
    const bool seed = p.mp_kind == Member_Purchase::Seed;
    // Stays empty for an unknown code and for a kind that is neither seed nor prop; both end as
    // UnknownCode.
    std::optional<Price> row;
    if (seed) {
        for (const Sys_Seed& s : catalogue_.seeds())
            if (s.ss_code == p.mp_code) row = Price{s.gu_id, s.ss_price, s.price_unit};
    } else if (p.mp_kind == Member_Purchase::Prop) {
        for (const Sys_Tool& t : catalogue_.tools())
            if (t.st_code == p.mp_code) row = Price{t.gu_id, t.st_price, t.price_unit};
    }
    std::string error;
    std::vector<Member_Seed> seeds = store_.ofOwner<Member_Seed>(owner, error);
    std::vector<Member_Tool> tools = store_.ofOwner<Member_Tool>(owner, error);
    std::vector<Member_Seed> seedRows;
    std::vector<Member_Tool> toolRows;
    // Reads p.mp_item when called, not when defined, so it must run after the item is set from the
    // catalogue. It runs once before crediting and once for the answer.
    const auto ofItem = [&] {
        seedRows.clear();
        toolRows.clear();
        for (const Member_Seed& s : seeds)
            if (s.ss_gu_id == p.mp_item) seedRows.push_back(s);
        for (const Member_Tool& t : tools)
            if (t.st_gu_id == p.mp_item) toolRows.push_back(t);
    };

    // The default outcome, kept by the branches that set only a reason: a store error, a bad
    // count, or a spend that fails.
    p.mp_result = Member_Purchase::Refused;
    // The price is per pack for seeds and per piece for props. 30 seeds at a price of 4 are 3
    // packs and give 12; 25 seeds are refused because 25 % 10 is 5. A product past 32 bits is
    // refused as a bad count.
    std::int32_t expected = 0;
    if (!row) {
        p.mp_result = Member_Purchase::UnknownCode;
        p.mp_item = Guid();
        reason = "no catalogue item " + p.mp_code;
    } else if (p.mp_item = row->item; !error.empty()) {
        reason = "store: " + error;
    } else if (p.mp_count <= 0 || (seed && p.mp_count % kSeedsPerPack != 0) ||
               __builtin_mul_overflow(seed ? p.mp_count / kSeedsPerPack : p.mp_count, row->price, &expected)) {
        reason = "a count of " + std::to_string(p.mp_count);
    } else if ((row->unit != 1 && row->unit != 2) || p.mp_unit != row->unit || p.mp_cost != expected) {
        // The client's own cost and currency must match the catalogue exactly; a difference in
        // either direction is refused, not corrected.
        p.mp_result = Member_Purchase::WrongPrice;
        reason = "a price of " + std::to_string(p.mp_cost) + " in " + std::to_string(p.mp_unit) + " for " +
                 std::to_string(expected) + " in " + std::to_string(row->unit);
    } else {
        ofItem();
        std::vector<Member_Seed> changedSeeds;
        std::vector<Member_Tool> changedTools;
        // Seeds go to the first record of the item, whatever it is. Tools go only to a record
        // whose source is kBought, so stock from other sources stays apart. The count added is in
        // pieces, not packs.
        const bool credited =
            seed ? credit(
                       seedRows, seeds, p.mp_stock, [](const Member_Seed&) { return true; },
                       [&](const Guid& g) {
                           Member_Seed s;
                           s.gu_id = g;
                           s.mbr_gu_id = member;
                           s.ss_gu_id = row->item;
                           return s;
                       },
                       [](Member_Seed& s, std::int32_t n) {
                           return !__builtin_add_overflow(s.ms_count, n, &s.ms_count);
                       },
                       p.mp_count, changedSeeds)
                 : credit(
                       toolRows, tools, p.mp_stock, [](const Member_Tool& t) { return t.mt_source == kBought; },
                       [&](const Guid& g) {
                           Member_Tool t;
                           t.gu_id = g;
                           t.mbr_gu_id = member;
                           t.st_gu_id = row->item;
                           t.mt_source = kBought;
                           return t;
                       },
                       [](Member_Tool& t, std::int32_t n) {
                           return !__builtin_add_overflow(t.mt_count, n, &t.mt_count);
                       },
                       p.mp_count, changedTools);
        Member_DataInfo after;
        // Writes only the one record credit changed, and is passed into spend so that the stock is
        // saved as part of the spending.
        const auto saveStock = [&](std::string& err) {
            return seed ? store_.save(owner, changedSeeds, err) : store_.save(owner, changedTools, err);
        };
        const MemberAccounts::Spent spent =
            credited ? accounts_.spend(member, row->unit, p.mp_cost, saveStock, after, reason)
                     : MemberAccounts::Spent::Failed;
        // Set after spend has been skipped; when spend did run, the reason is left to it.
        if (!credited) reason = "the stock would pass 32 bits";
        if (spent == MemberAccounts::Spent::TooFewCoins) p.mp_result = Member_Purchase::TooFewCoins;
        // The lists are read again only after success, so the answer shows what was stored.
        // Otherwise they still hold the state from before the purchase.
        if (spent == MemberAccounts::Spent::Done) {
            p.mp_result = Member_Purchase::Bought;
            seeds = store_.ofOwner<Member_Seed>(owner, error);
            tools = store_.ofOwner<Member_Tool>(owner, error);
        }
    }
    // Drops the credited copies and picks the item's records again from the lists.
    ofItem();
    std::vector<std::string> out{JsonWriter::write(p), JsonWriter::write(accounts_.balancesOf(member))};
    for (std::string& t : seed ? texts(seedRows) : texts(toolRows)) out.push_back(std::move(t));
    return out;
}

}  // namespace server
