/*
 * Grants a tapped pickup when the member's budget for the day still covers it. The request's unit,
 * count and code choose one of four budgets; the store tells what is left of it, and the grant
 * then goes either to the coin balance through MemberAccounts or to a tool stock row. spendBudget
 * ties the two together: it is run along with the grant, not before it. The store is held from the
 * first read to the finished answer.
 */
#include "server/CoinPickups.h"

#include <algorithm>

#include "model/JsonWriter.h"
#include "model/Member_Tool.h"
#include "platform/SecureRandom.h"

namespace server {
namespace {

// The pumpkins' prizes.
bool pumpkinProp(const std::string& code) { return code == "prop_3" || code == "prop_4"; }

// A null, a text or any other non-integer counts as 0. A failed query can look like 0 as well, so
// callers must also check the error text.
std::int64_t numberOf(const SQLiteValue& v) {
    const auto* n = std::get_if<std::int64_t>(&v);
    return n ? *n : 0;
}

}  // namespace

std::vector<std::string> CoinPickups::pick(const Guid& member, Member_Purchase p, std::string& reason) {
    const std::string owner = member.toString();
    const Sys_Tool* prop = nullptr;
    // The code must be one of the two pumpkin props and also be in the catalogue; otherwise prop
    // stays null.
    if (p.mp_unit == 0 && pumpkinProp(p.mp_code))
        for (const Sys_Tool& t : catalogue_.tools())
            if (t.st_code == p.mp_code) prop = &t;
    // The budget column the pickup spends.
    const char* budget = p.mp_unit == 1 && p.mp_count == 1    ? "gold"
                         : p.mp_unit == 2 && p.mp_count == 1  ? "beans"
                         : p.mp_unit == 2 && p.mp_count == 10 ? "tens"
                         : prop && p.mp_count == 1            ? "props"
                                                              : nullptr;
    // Taken before the stock and budget are read, so that the reads, the decision and the write
    // fall under one hold.
    auto guard = store_.hold();
    std::string error;
    std::vector<Member_Tool> stock;
    if (prop)
        for (Member_Tool& t : store_.ofOwner<Member_Tool>(owner, error))
            if (t.st_gu_id == prop->gu_id) stock.push_back(std::move(t));
    // Refused is the outcome unless a branch below sets another, so the store errors and the spent
    // budget only need to give a reason.
    p.mp_result = Member_Purchase::Refused;
    // The item is taken from the catalogue, replacing whatever the request carried.
    p.mp_item = prop ? prop->gu_id : Guid();
    if (!budget) {
        // An unknown prop code is told apart from a wrong amount: two of prop_3 is a wrong price,
        // as is a pickup of 5 beans.
        p.mp_result = p.mp_unit == 0 && !prop ? Member_Purchase::UnknownCode : Member_Purchase::WrongPrice;
        reason = "a pickup of " + std::to_string(p.mp_count) + " in " + std::to_string(p.mp_unit) + " " + p.mp_code;
    } else {
        const std::string today = clock_().date().toString();
        // A member without budgets yet, or with yesterday's, starts the day full.
        const bool fresh = numberOf(store_.scalar("SELECT COUNT(*) FROM pickup_budgets WHERE owner = ? AND day = ?",
                                                  {owner, today}, error)) == 0;
        // One of the four column names above, never the request's text.
        const std::string column = budget;
        // When fresh, the full amounts come from the constants, and an older day's row is not
        // read.
        const std::int64_t left =
            fresh
                ? (column == "gold"    ? kGold
                   : column == "beans" ? kBeans
                   : column == "tens"  ? kTens
                                       : kProps)
                : numberOf(store_.scalar("SELECT " + column + " FROM pickup_budgets WHERE owner = ?", {owner}, error));
        // Must come before left is judged: a failed count reads as 0 and would make the day look
        // fresh, with a full budget.
        if (!error.empty()) {
            reason = "store: " + error;
        } else if (left <= 0) {
            reason = "the day's " + column + " budget is spent";
        } else {
            // Writes the budget side of a grant. On a fresh day the full row is stored first and
            // then lowered: the first single bean writes 1, 200, 10 and 5 and leaves beans at 199.
            // False from either statement tells the caller that the budget was not spent.
            const auto spendBudget = [&](std::string& err) {
                if (fresh && !store_.execute("INSERT OR REPLACE INTO pickup_budgets (owner, day, gold, beans, tens, "
                                             "props) VALUES (?, ?, ?, ?, ?, ?)",
                                             {owner, today, std::int64_t{kGold}, std::int64_t{kBeans},
                                              std::int64_t{kTens}, std::int64_t{kProps}},
                                             err))
                    return false;
                return store_.execute("UPDATE pickup_budgets SET " + column + " = " + column + " - 1 WHERE owner = ?",
                                      {owner}, err);
            };
            Member_DataInfo after;
            if (prop) {
                // Into the member's system-gift stock of the prop, or a new one under the game's GUID.
                const auto held = std::find_if(stock.begin(), stock.end(),
                                               [](const Member_Tool& t) { return t.mt_source == kSystemGift; });
                // A working copy, so that the stock list still shows the old count if the store
                // refuses the change.
                Member_Tool granted;
                if (held != stock.end()) {
                    granted = *held;
                } else {
                    // An empty GUID, or one that any member's tool row already bears, is not used;
                    // a random one takes its place, so the save cannot land on an existing row.
                    const bool taken = p.mp_stock.isEmpty() ||
                                       numberOf(store_.scalar("SELECT COUNT(*) FROM \"Member_Tool\" WHERE gu_id = ?",
                                                              {p.mp_stock.toString()}, error)) > 0;
                    if (taken)
                        Guid::parse(platform::SecureRandom::guid(), granted.gu_id);
                    else
                        granted.gu_id = p.mp_stock;
                    granted.mbr_gu_id = member;
                    granted.st_gu_id = prop->gu_id;
                    granted.mt_source = kSystemGift;
                }
                // The count goes up by one here, before anything is written, so an overflow leaves
                // the store and the budget untouched.
                if (__builtin_add_overflow(granted.mt_count, 1, &granted.mt_count)) {
                    reason = "the stock would pass 32 bits";
                } else if (!store_.atomically(
                               [&](std::string& err) {
                                   return spendBudget(err) &&
                                          store_.save(owner, std::vector<Member_Tool>{granted}, err);
                               },
                               error)) {
                    reason = "store: " + error;
                } else {
                    // Only after the commit is the list brought up to date, so the answer shows
                    // the stock as stored.
                    p.mp_result = Member_Purchase::Bought;
                    if (held != stock.end())
                        *held = granted;
                    else
                        stock.push_back(granted);
                }
            } else if (accounts_.credit(member, p.mp_unit, p.mp_count, spendBudget, after, reason) ==
                       MemberAccounts::Spent::Done) {
                // Here the coins were credited with spendBudget handed along as the accompanying
                // store work; on any other result the outcome stays Refused.
                p.mp_result = Member_Purchase::Bought;
            }
        }
    }
    // The order is fixed: the pickup, the balances, then the prop's stock rows, of which a coin
    // pickup has none.
    std::vector<std::string> out{JsonWriter::write(p), JsonWriter::write(accounts_.balancesOf(member))};
    for (const Member_Tool& t : stock) out.push_back(JsonWriter::write(t));
    return out;
}

}  // namespace server
