/*
 * Picks prize indexes by repeated draws of 0 … 100 against each weight, thinning the candidates
 * until one is left or the passes run out. The three kinds of prize differ in how they thin and in
 * what decides a draw without a winner. Each draw advances the caller's generator, so the order of
 * the tests affects the results.
 */
#include "state/RewardDraws.h"

#include <numeric>

#include "engine/core/Random.h"

int RewardDraws::heaviest(const std::vector<std::int32_t>& weights, const std::vector<int>& indexes) {
    int best = 0;
    std::int32_t bestWeight = 0;
    for (int i : indexes) {
        // Strictly greater, so the first of equal weights wins: 30, 50, 50 gives index 1. With no
        // weight above 0 the answer is 0.
        if (weights[static_cast<std::size_t>(i)] > bestWeight) {
            best = i;
            bestWeight = weights[static_cast<std::size_t>(i)];
        }
    }
    return best;
}

int RewardDraws::capsule(const std::vector<std::int32_t>& weights, engine::Random& random) {
    const std::size_t n = weights.size();
    if (n == 0) return -1;
    std::vector<int> slots(n, 0);
    std::size_t m = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // A weight of 30 passes on the draws 0 … 29. If nothing passes, `slots` holds zeros and
        // the result is index 0.
        if (random.rangeInclusive(0, 100) < weights[i]) slots[m++] = static_cast<int>(i);
    }
    for (int round = 0; m > 0 && round < kMaxRounds; ++round) {
        std::size_t kept = 0;
        for (std::size_t j = 0; j < m; ++j) {
            const int candidate = slots[j];
            if (random.rangeInclusive(0, 100) < weights[static_cast<std::size_t>(candidate)]) slots[kept++] = candidate;
        }
        m = kept;
        // A sole survivor of the first draws must pass once more to return here; if it fails,
        // `heaviest` decides.
        if (m == 1) return slots[0];
    }
    return heaviest(weights, slots);
}

int RewardDraws::battlePrizeCount(engine::Random& random) { return random.rangeInclusive(1, 4); }

int RewardDraws::battlePrize(const std::vector<std::int32_t>& weights, engine::Random& random) {
    if (weights.empty()) return -1;
    if (weights.size() == 1) return 0;
    std::vector<int> list(weights.size());
    std::iota(list.begin(), list.end(), 0);
    for (int pass = 0; pass < kMaxRounds; ++pass) {
        const std::vector<int> atStart = list;
        int chosen = -1;
        int survivors = 0;
        for (std::size_t pos = 0; pos < list.size(); ++pos) {
            const int candidate = list[pos];
            if (weights[static_cast<std::size_t>(candidate)] > random.rangeInclusive(0, 100)) {
                ++survivors;
                // A winner is a candidate that passes while two are left; if both pass, the later
                // one wins. From 0, 1, 2: when 0 fails, 1 is passed over, and 2 wins if it passes.
                if (list.size() == 2) chosen = candidate;
            } else {
                // The candidate moving into the freed place is passed over in this pass.
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(pos));
            }
        }
        // A pass without survivors is undone, so the next one starts from the same candidates.
        if (survivors == 0) list = atStart;
        if (chosen >= 0) return chosen;
    }
    std::vector<int> all(weights.size());
    std::iota(all.begin(), all.end(), 0);
    // Weights above 100 cannot fail a draw and may never thin the list, so the pass limit ends the
    // loop and the weight decides.
    return heaviest(weights, all);
}

int RewardDraws::reportPrizeCount(engine::Random& random) { return random.rangeInclusive(1, 3); }

int RewardDraws::reportPrize(const std::vector<std::int32_t>& weights, engine::Random& random) {
    std::vector<int> left(weights.size());
    std::iota(left.begin(), left.end(), 0);
    for (int pass = 0; left.size() > 1 && pass < kReportPasses; ++pass) {
        for (std::size_t pos = 0; pos < left.size() && left.size() > 1; ++pos) {
            // An equal draw keeps the candidate here, and the size test stops removal at the last
            // one.
            if (weights[static_cast<std::size_t>(left[pos])] < random.rangeInclusive(0, 100))
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(pos));
        }
    }
    // If several outlast the passes, the lowest index wins; -1 comes from an empty weight list.
    return left.empty() ? -1 : left.front();
}
