#pragma once
// LvAdditionJudge: the creature's star bonuses to magic and constitution. The full
// recomputation (kind's base plus every star held) runs once per run of the program.
#include <cstdint>

class LvAdditionJudge {
public:
    LvAdditionJudge() = delete;

    // The bonuses were recomputed in this run.
    static bool initOK;

    // Stars a creature level (counted from 0) earns: one every ten levels.
    static std::int32_t stars(std::int32_t level);
    // The magic and constitution one star (1 to 9) adds; 0 and 0 for any other number.
    static void starBonus(std::int32_t star, std::int32_t& mp, std::int32_t& vit);
    // Once per run: the creature's magic and constitution become its kind's base plus the
    // bonuses of `starLv` stars (at most 9). Without a creature or a kind row nothing changes.
    static void recompute(std::int32_t starLv);
    // Adds the bonus of each star after `from` up to `to` to the creature.
    static void addStars(std::int32_t from, std::int32_t to);
};
