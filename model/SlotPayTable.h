#pragma once
// The slot machine's rules that the game and the server share: the bet limits, the multiplier
// by number of winning lines and the jackpot of nine "2".
#include <cstdint>

namespace SlotPayTable {

constexpr std::int32_t kMinBet = 10;
constexpr std::int32_t kMaxBet = 100000;
constexpr std::int32_t kJackpot = 1000000;
constexpr int kLines = 8;

// 0 for a count that cannot pay (0, 7 or out of range).
std::int32_t multiplier(int lines);

// The payouts a bet can earn with that many lines: bet × multiplier, and for all eight lines
// also that plus the jackpot. A payout is sound when it is one of them (0 for no line).
bool payoutPossible(std::int32_t bet, int lines, std::int64_t payout);

}  // namespace SlotPayTable
