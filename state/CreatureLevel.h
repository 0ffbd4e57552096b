#pragma once

#include <cstdint>
#include <vector>

#include "model/DateTime.h"
#include "model/Guid.h"

struct Member_Mascot;
struct Member_Mascot_Event;
struct Sys_Mascot;
namespace engine {
class Random;
}

// The creature's level from its experience, its errands for water and fertiliser, and the
// new creature drawn after a death.
class CreatureLevel {
public:
    // Experience needed to go from `level` to the next; 0 below 0 and from 100 on.
    static std::int32_t ExeJudge(std::int32_t level);
    // The level counted from 0.
    static std::int32_t NubuLV(std::int32_t exe);
    // The level counted from 1 (at most 60), the experience left over and the next requirement.
    static std::int32_t NubuLV(std::int32_t exe, std::int32_t& rest, std::int32_t& next);

    // An errand (mission 1 water, 2 fertiliser) ordered now: away for n × (2.5 − vitality/100
    // − intimacy/100) seconds, n drawn from 599 … 1800.
    static Member_Mascot_Event errand(std::int32_t mission, const Member_Mascot& m, const Guid& owner,
                                      const DateTime& now, engine::Random& random);

    // Draws a kind uniformly and makes the creature a living one of that kind. Returns the
    // index drawn, or -1 (nothing changed) when there are no kinds.
    static int newCreature(Member_Mascot& m, const std::vector<Sys_Mascot>& kinds, engine::Random& random);
};
