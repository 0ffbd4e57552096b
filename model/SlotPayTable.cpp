/*
 * Prices a spin by its number of winning lines and checks a claimed payout against the same
 * multipliers.
 */
#include "model/SlotPayTable.h"

namespace SlotPayTable {

std::int32_t multiplier(int lines) {
    switch (lines) {
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:
            return 6;
        case 5:
            return 9;
        case 6:
            return 14;
        case 8:
            return 25;
        default:
            return 0;
    }
}

bool payoutPossible(std::int32_t bet, int lines, std::int64_t payout) {
    // Seven lines has multiplier 0 and is refused here, while zero lines passes and then fits only
    // a payout of 0.
    if (lines < 0 || lines > kLines || (lines > 0 && multiplier(lines) == 0)) return false;
    const std::int64_t base = static_cast<std::int64_t>(bet) * multiplier(lines);
    // A bet of 100 on eight lines may pay 2500 or, with the jackpot, 1002500.
    return payout == base || (lines == kLines && payout == base + kJackpot);
}

}  // namespace SlotPayTable
