/*
 * Settles two uses of coins, gold into farm coins and farm coins given away. Both methods take the
 * request by value, check its figures before touching the accounts, let MemberAccounts move the
 * coins and write the outcome into mp_result. Both end in answer, so the caller gets the request
 * and the balances whatever happened, with the cause of a refusal in reason.
 */
#include "server/CoinExchange.h"

#include "model/JsonWriter.h"

namespace server {

std::vector<std::string> CoinExchange::exchange(const Guid& member, Member_Purchase p, std::string& reason) {
    std::int32_t farm = 0;
    p.mp_result = Member_Purchase::Refused;
    // The product is computed here and compared with the count: 3 gold must ask for 39 farm coins,
    // and 40 is a wrong price. The overflow test comes first, so a wrapped product is never
    // compared.
    if (p.mp_unit != 1 || __builtin_mul_overflow(p.mp_cost, kFarmCoinsPerGold, &farm) || p.mp_count != farm) {
        p.mp_result = Member_Purchase::WrongPrice;
        reason = "an exchange of " + std::to_string(p.mp_cost) + " in " + std::to_string(p.mp_unit) + " for " +
                 std::to_string(p.mp_count) + " farm coins";
    } else {
        Member_DataInfo after;
        switch (accounts_.exchange(member, p.mp_cost, kFarmCoinsPerGold, after, reason)) {
            case MemberAccounts::Spent::Done:
                p.mp_result = Member_Purchase::Bought;
                break;
            case MemberAccounts::Spent::TooFewCoins:
                p.mp_result = Member_Purchase::TooFewCoins;
                break;
            // Nothing to set: the outcome is still the Refused given at the top.
            case MemberAccounts::Spent::Failed:
                break;
        }
    }
    return answer(member, p);
}

std::vector<std::string> CoinExchange::donate(const Guid& member, Member_Purchase p, std::string& reason) {
    p.mp_result = Member_Purchase::Refused;
    // A donation is paid in farm coins, unit 2, and buys nothing, so its count must be 0.
    if (p.mp_unit != 2 || p.mp_cost <= 0 || p.mp_count != 0) {
        p.mp_result = Member_Purchase::WrongPrice;
        reason = "a donation of " + std::to_string(p.mp_cost) + " in " + std::to_string(p.mp_unit);
        return answer(member, p);
    }
    Member_DataInfo after;
    // The callback has no store work to add and just reports success.
    switch (accounts_.spend(
        member, 2, p.mp_cost, [](std::string&) { return true; }, after, reason)) {
        case MemberAccounts::Spent::Done:
            p.mp_result = Member_Purchase::Bought;
            break;
        case MemberAccounts::Spent::TooFewCoins:
            p.mp_result = Member_Purchase::TooFewCoins;
            break;
        case MemberAccounts::Spent::Failed:
            break;
    }
    return answer(member, p);
}

std::vector<std::string> CoinExchange::answer(const Guid& member, const Member_Purchase& p) {
    // The balances are read after the attempt, so they show its effect. The purchase comes first
    // in the list and the balances second.
    return {JsonWriter::write(p), JsonWriter::write(accounts_.balancesOf(member))};
}

}  // namespace server
