#pragma once

#include <string>
#include <vector>

#include "model/Guid.h"
#include "model/Member_Purchase.h"
#include "server/MemberAccounts.h"

namespace server {

// Gold coins for farm coins, 13 a coin, and farm coins given to the temple, on the balances the
// server keeps: the request's gold must be owned and its farm coins must be 13 times it; the
// answer is the request with its outcome and the member's GUID with both balances as kept
// afterwards, done or not.
class CoinExchange {
public:
    static constexpr std::int32_t kFarmCoinsPerGold = 13;

    explicit CoinExchange(MemberAccounts& accounts) : accounts_(accounts) {}

    std::vector<std::string> exchange(const Guid& member, Member_Purchase request, std::string& reason);
    // Farm coins given to the temple: more than none, and no more than the balance kept now (the
    // game's may be stale); answered like an exchange.
    std::vector<std::string> donate(const Guid& member, Member_Purchase request, std::string& reason);

private:
    std::vector<std::string> answer(const Guid& member, const Member_Purchase& p);

    MemberAccounts& accounts_;
};

}  // namespace server
