#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/DateTime.h"
#include "model/Guid.h"
#include "model/Member_Purchase.h"
#include "server/Catalogue.h"
#include "server/MemberAccounts.h"
#include "server/ServerStore.h"

namespace server {

// The farm's tapped pickups as the server keeps them: each member has the day's budgets, full
// again on the server's next day, and a pickup is granted only while its budget lasts: one rare
// gold coin, 200 single beans (ghosts, snowflakes, bats), ten grants of 10 beans (mummies) and
// five props of the pumpkins' two. The budget and the grant change together or not at all.
class CoinPickups {
public:
    static constexpr std::int32_t kGold = 1;
    static constexpr std::int32_t kBeans = 200;
    static constexpr std::int32_t kTens = 10;
    static constexpr std::int32_t kProps = 5;
    // The stock source of a prop the system gives.
    static constexpr std::int32_t kSystemGift = 3;

    CoinPickups(ServerStore& store, MemberAccounts& accounts, const Catalogue& catalogue,
                std::function<DateTime()> clock)
        : store_(store), accounts_(accounts), catalogue_(catalogue), clock_(std::move(clock)) {}

    // The answer: the pickup with its outcome, the member's GUID and balances, and for a prop the
    // member's stock records of it, granted or not. `reason` says why one was refused.
    std::vector<std::string> pick(const Guid& member, Member_Purchase request, std::string& reason);

private:
    ServerStore& store_;
    MemberAccounts& accounts_;
    const Catalogue& catalogue_;
    std::function<DateTime()> clock_;
};

}  // namespace server
