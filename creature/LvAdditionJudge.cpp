/*
 * Works on the shared creature record: recompute overwrites its magic and constitution with totals
 * built from the kind, while addStars increases what is there.
 */
#include "creature/LvAdditionJudge.h"

#include <optional>

#include "model/Member_Mascot.h"
#include "model/Sys_Mascot.h"
#include "state/HubContext.h"
#include "state/earth_sql_creature.h"

bool LvAdditionJudge::initOK = false;

// Whole division: level 39 gives 3 stars, level 40 gives 4.
std::int32_t LvAdditionJudge::stars(std::int32_t level) { return level / 10; }

void LvAdditionJudge::starBonus(std::int32_t star, std::int32_t& mp, std::int32_t& vit) {
    struct Bonus {
        std::int32_t mp, vit;
    };
    static constexpr Bonus kStar[10] = {{0, 0}, {2, 1}, {2, 1}, {2, 1}, {3, 3}, {3, 1}, {3, 1}, {5, 3}, {5, 1}, {5, 1}};
    // Entry 0 is a filler that lets the star number index the table directly; the range test keeps
    // other numbers out of it.
    const Bonus b = star >= 1 && star <= 9 ? kStar[star] : Bonus{0, 0};
    mp = b.mp;
    vit = b.vit;
}

void LvAdditionJudge::recompute(std::int32_t starLv) {
    if (initOK) return;
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    std::optional<Sys_Mascot> kind = earth_sql_creature::GetSysMascot();
    if (!kind) return;
    for (std::int32_t star = 1; star <= starLv && star <= 9; ++star) {
        std::int32_t mp = 0, vit = 0;
        starBonus(star, mp, vit);
        // The sums grow in a local copy of the kind row; three stars add 6 magic and 3
        // constitution.
        kind->sm_mp += mp;
        kind->sm_vit += vit;
    }
    m->mm_mp = kind->sm_mp;
    m->mm_vit = kind->sm_vit;
    // Set only after the values are written, so a call that found no creature or kind can be
    // repeated.
    initOK = true;
}

void LvAdditionJudge::addStars(std::int32_t from, std::int32_t to) {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    // From 2 to 4 adds stars 3 and 4, 5 magic and 4 constitution; nothing when `to` is not above
    // `from`.
    for (std::int32_t star = from + 1; star <= to; ++star) {
        std::int32_t mp = 0, vit = 0;
        starBonus(star, mp, vit);
        m->mm_mp += mp;
        m->mm_vit += vit;
    }
}
