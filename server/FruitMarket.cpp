/*
 * Sells fruit from a member's harvest rows for farm coins at a price worked out from the
 * catalogue. sell finds the seed, gathers the living rows of its fruit, and checks the request
 * against them before MemberAccounts credits the proceeds with the reduced row saved alongside.
 * The answer lists the request, the balances and those rows, whether the sale went through or not.
 */
#include "server/FruitMarket.h"

#include <cmath>
#include <limits>

#include "model/JsonWriter.h"
#include "model/Member_Harvest.h"

namespace server {
namespace {

// A living store row holds the fruit of the seed: "Small_Mango" is the fruit of "Seed_Mango".
bool ofSeed(const Member_Harvest& row, const std::string& seedCode) {
    // Dead rows never match, so they are neither sold nor listed.
    if (row.mh_dead != 0) return false;
    const std::size_t first = row.mh_code.find('_');
    if (first == std::string::npos) return false;
    const std::size_t second = row.mh_code.find('_', first + 1);
    // Takes the part between the first and second underscore, or all the rest when there is no
    // second.
    const std::string part =
        row.mh_code.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return "Seed_" + part == seedCode;
}

}  // namespace

std::int64_t FruitMarket::proceeds(const Sys_Seed& seed, std::int64_t count) {
    // Avoids a division by zero below; such a seed brings no coins.
    if (seed.ss_harvest_count <= 0) return 0;
    // Single precision where the market works in it, so that the coins are the ones it shows.
    const float one = static_cast<float>(seed.ss_price) / static_cast<float>(seed.ss_harvest_count * 10.0);
    // The growth bonus starts at 60: a length of 59 adds nothing, 60 adds 1 and 90 adds 1.5. With
    // price 100, harvest count 5, length 120 and odds 1.5, one fruit is (2 + 2) * 1.5 = 6 coins,
    // and ten bring 60.
    double base = one;
    if (seed.ss_grow_length >= 60) base += seed.ss_grow_length / 60.0;
    const auto real = static_cast<float>(seed.ss_odds.toDouble() * base);
    // The unit price is rounded to two decimals before it is multiplied by the count, so the order
    // of the two roundings affects the total.
    const auto price = static_cast<float>(std::nearbyint(static_cast<double>(real) * 100) / 100);
    return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(count) * price));
}

std::vector<std::string> FruitMarket::sell(const Guid& member, Member_Purchase p, std::string& reason) {
    const std::string owner = member.toString();
    const Sys_Seed* seed = nullptr;
    for (const Sys_Seed& s : catalogue_.seeds())
        if (s.ss_code == p.mp_code) seed = &s;
    std::string error;
    auto guard = store_.hold();
    std::vector<Member_Harvest> rows;
    for (Member_Harvest& row : store_.ofOwner<Member_Harvest>(owner, error))
        if (seed && ofSeed(row, seed->ss_code)) rows.push_back(std::move(row));

    p.mp_result = Member_Purchase::Refused;
    // The row the game sold from, or the first living one when the game named none of them.
    Member_Harvest* row = rows.empty() ? nullptr : &rows.front();
    for (Member_Harvest& r : rows)
        if (r.gu_id == p.mp_stock) row = &r;
    // Computed before the count is checked, but used only in the branches after those checks.
    const std::int64_t gain = seed ? proceeds(*seed, p.mp_count) : 0;
    if (!seed) {
        p.mp_result = Member_Purchase::UnknownCode;
        reason = "no catalogue seed " + p.mp_code;
    } else if (!error.empty()) {
        reason = "store: " + error;
    } else if (p.mp_unit != 2 || p.mp_count < kLeastSold) {
        p.mp_result = Member_Purchase::WrongPrice;
        reason = "a sale of " + std::to_string(p.mp_count) + " fruit for " + std::to_string(p.mp_unit);
    } else if (!row || row->mh_count < p.mp_count) {
        reason = "a sale of " + std::to_string(p.mp_count) + " fruit with " + std::to_string(row ? row->mh_count : 0);
    } else if (gain > std::numeric_limits<std::int32_t>::max()) {
        reason = "proceeds past 32 bits";
    } else {
        // The sale is tried on a copy; the listed row changes only once the credit is done, so a
        // refusal answers with the old count. A row sold out is kept with 0.
        Member_Harvest sold = *row;
        sold.mh_count -= p.mp_count;
        Member_DataInfo after;
        // Handed to credit so that the fruit is taken together with the payment.
        const auto takeFruit = [&](std::string& err) {
            return store_.save(owner, std::vector<Member_Harvest>{sold}, err);
        };
        if (accounts_.credit(member, 2, static_cast<std::int32_t>(gain), takeFruit, after, reason) ==
            MemberAccounts::Spent::Done) {
            p.mp_result = Member_Purchase::Bought;
            p.mp_cost = static_cast<std::int32_t>(gain);
            *row = sold;
        }
    }
    // Tells the game which row was used, which may differ from the one it named; it is an empty
    // GUID when the member has none.
    p.mp_stock = row ? row->gu_id : Guid();
    std::vector<std::string> out{JsonWriter::write(p), JsonWriter::write(accounts_.balancesOf(member))};
    for (const Member_Harvest& r : rows) out.push_back(JsonWriter::write(r));
    return out;
}

}  // namespace server
