#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Random;
}

// The weighted elimination draws over the prop catalogue. A weight is a candidate's chance
// in percent of surviving one round against a draw of 0 … 100.
class RewardDraws {
public:
    // Rounds (capsule) or passes (battle) after which a draw that has not ended gives the
    // candidate of the highest weight.
    static constexpr int kMaxRounds = 1000;

    // The capsule of the daily spin: the index of the winning candidate, -1 without candidates.
    static int capsule(const std::vector<std::int32_t>& weights, engine::Random& random);
    // How many battle prizes: 1 … 4.
    static int battlePrizeCount(engine::Random& random);
    // One battle prize: the index of the winner, -1 for an empty pool.
    static int battlePrize(const std::vector<std::int32_t>& weights, engine::Random& random);

    // Passes after which a report prize draw takes the first candidate left.
    static constexpr int kReportPasses = 101;
    // How many prizes a fight won while away pays: 1 … 3.
    static int reportPrizeCount(engine::Random& random);
    // One such prize: passes over the candidates in order, each removed when its weight is
    // below a draw of 0 … 100, the one moving into its place passed over; the last candidate is
    // never removed. The index of the prize, -1 without candidates.
    static int reportPrize(const std::vector<std::int32_t>& weights, engine::Random& random);

private:
    // The first candidate of the highest weight among `indexes` (candidate 0 when none is above 0).
    static int heaviest(const std::vector<std::int32_t>& weights, const std::vector<int>& indexes);
};
