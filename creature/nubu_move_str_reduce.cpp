/*
 * Writes the position into now_pos and o_pos in turn, so that their distance is the step since the
 * last frame, and turns the sum into effort.
 */
#include "creature/nubu_move_str_reduce.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "state/earth_sql_creature.h"

void nubu_move_str_reduce::update() {
    const engine::Vector3 here = transform()->position();
    float d = 0;
    if (next) {
        now_pos = here;
        d = engine::Vector3::distance(now_pos, o_pos);
    } else {
        o_pos = here;
        d = engine::Vector3::distance(o_pos, now_pos);
    }
    next = !next;
    if (!placed_) {
        placed_ = true;
        return;
    }
    // Short steps are dropped, not saved up.
    if (d <= 0.13f) return;
    total_move += d;
    if (total_move > 100) {
        // The rest carries over: 100.5 leaves 0.5.
        total_move -= 100;
        earth_sql_creature::reduce_nubu_energy(0.001f, 0);
    }
}

void nubu_move_str_reduce::bind(engine::TypeBuilder<nubu_move_str_reduce>& type) {
    type.field("total_move", &nubu_move_str_reduce::total_move);
}
