#pragma once

#include <cstdint>
#include <string>

#include "model/Guid.h"
#include "model/RecordDescriptor.h"

// One purchase of the grocery as the game asks the server for it: the catalogue row by its
// code, how many seeds or props it adds to which stock record, and what it costs in which
// currency. The server checks it against its own catalogue and balance and answers with the
// outcome, the member record and the member's stock records of the item as it keeps them.
struct Member_Purchase {
    // Exchange: `mp_cost` gold coins for `mp_count` farm coins, 13 a coin (no code, item or stock).
    // Donation: `mp_cost` farm coins given to the temple for nothing (no code, count, item or stock).
    // Sale: `mp_count` fruit of the seed `mp_code` from the store row `mp_stock` for farm coins at
    // the market's price (`mp_cost` the coins the game showed).
    // Pickup: a tapped pickup of the day's budgets: `mp_count` coins of the currency `mp_unit`, or
    // with unit 0 one prop of the code `mp_code`.
    enum Kind : std::int32_t { Seed = 1, Prop = 2, Exchange = 3, Donation = 4, Sale = 5, Pickup = 6 };
    enum Result : std::int32_t { Bought = 0, UnknownCode = 1, WrongPrice = 2, TooFewCoins = 3, Refused = 4 };

    std::int32_t mp_kind = 0;
    std::string mp_code;
    std::int32_t mp_count = 0;
    std::int32_t mp_cost = 0;
    std::int32_t mp_unit = 0;
    Guid mp_stock;
    Guid mp_item;
    std::int32_t mp_result = Refused;

    friend bool operator==(const Member_Purchase&, const Member_Purchase&) = default;
    static const RecordDescriptor& descriptor();
};
