#pragma once

#include <string>
#include <vector>

#include "model/Guid.h"
#include "model/Member_Purchase.h"
#include "model/Sys_Seed.h"
#include "server/Catalogue.h"
#include "server/MemberAccounts.h"
#include "server/ServerStore.h"

namespace server {

// The fruit market's sales as the server keeps them: at least 10 fruit taken from the member's
// living store row of the fruit as the server holds it, paid in farm coins at the market's price
// worked out from the server's own seed catalogue, the fruit and the coins changing together or
// not at all. What the game showed for the coins is not trusted.
class FruitMarket {
public:
    static constexpr std::int32_t kLeastSold = 10;

    FruitMarket(ServerStore& store, MemberAccounts& accounts, const Catalogue& catalogue)
        : store_(store), accounts_(accounts), catalogue_(catalogue) {}

    // The answer: the sale with its outcome and coins paid, the member's GUID and balances, and
    // the member's living store rows of the fruit, sold or not. `reason` says why one was refused.
    std::vector<std::string> sell(const Guid& member, Member_Purchase request, std::string& reason);
    // The farm coins `count` fruit of the seed fetch: the price of one (its base, the grow time
    // in hours added for seeds of an hour or more, times the odds, to the hundredth) times the
    // count, to the nearest whole coin; worked out in the precision the market shows it in.
    static std::int64_t proceeds(const Sys_Seed& seed, std::int64_t count);

private:
    ServerStore& store_;
    MemberAccounts& accounts_;
    const Catalogue& catalogue_;
};

}  // namespace server
