#pragma once

#include <string>
#include <vector>

#include "model/Guid.h"
#include "model/Member_Purchase.h"
#include "server/Catalogue.h"
#include "server/MemberAccounts.h"
#include "server/ServerStore.h"

namespace server {

// The grocery's purchases as the server keeps them: the item by its catalogue code, the count
// in whole packs of 10 for seeds, the cost against the catalogue's price and currency, the coins
// against the balance the server keeps. The coins and the stock change together or not at all.
class Grocery {
public:
    static constexpr std::int32_t kSeedsPerPack = 10;
    // The stock source of props bought in the grocery.
    static constexpr std::int32_t kBought = 5;

    Grocery(ServerStore& store, MemberAccounts& accounts, const Catalogue& catalogue)
        : store_(store), accounts_(accounts), catalogue_(catalogue) {}

    // The answer: the purchase with its outcome and item, the member's GUID and balances, and
    // the member's stock records of the item, bought or not. `reason` says why one was refused.
    std::vector<std::string> buy(const Guid& member, Member_Purchase request, std::string& reason);

private:
    ServerStore& store_;
    MemberAccounts& accounts_;
    const Catalogue& catalogue_;
};

}  // namespace server
