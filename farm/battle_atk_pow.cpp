/*
 * Moves its object back and forth along local x, turning at kReach on either side. The direction
 * is kept in move_mod, and start_move gates the motion without stopping the refresh of x.
 */
#include "farm/battle_atk_pow.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "state/HubContext.h"

void battle_atk_pow::start() { move_mod = HubContext::random().range(0, 2); }

void battle_atk_pow::update() {
    engine::Transform& t = *transform();
    engine::Vector3 at = t.localPosition();
    x = at.x;
    if (!start_move) return;
    // The ends are tested before the step, so one frame may overshoot: a step of 5 takes 123 to
    // 128, and the next frame puts it back to 125 and moves it to 120.
    if (x <= -kReach) {
        at.x = -kReach;
        move_mod = 1;
    } else if (x >= kReach) {
        at.x = kReach;
        move_mod = 0;
    }
    const float step = move_speed * static_cast<float>(engine::Time::deltaTime());
    at.x += move_mod == 0 ? -step : step;
    t.setLocalPosition(at);
}

void battle_atk_pow::bind(engine::TypeBuilder<battle_atk_pow>& type) {
    type.field("move_mod", &battle_atk_pow::move_mod)
        .field("move_speed", &battle_atk_pow::move_speed)
        .field("start_move", &battle_atk_pow::start_move);
}
