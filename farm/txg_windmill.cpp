/*
 * Turns the mill by speed degrees per second and adds a random gust to speed at random intervals.
 * Gusts pile up when the next one comes before the last has died down. The slowing stops at
 * o_speed, the speed found in start.
 */
#include "farm/txg_windmill.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "state/HubContext.h"

void txg_windmill::start() {
    o_speed = speed;
    time = HubContext::clock() + 3;
}

void txg_windmill::update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Vector3 angles = transform()->localEulerAngles();
    angles.z += speed * dt;
    transform()->setLocalEulerAngles(angles);
    if (time < HubContext::clock()) {
        // A draw of 0 is a gust without effect. One of 300 lifts a speed of 30 to 330, which falls
        // back in 5 s at a lerp_float of 60.
        wind = static_cast<float>(HubContext::random().rangeInclusive(0, 599));
        w_time = static_cast<float>(HubContext::random().rangeInclusive(3, 7));
        time = HubContext::clock() + w_time;
        speed += wind;
    }
    speed = std::max(o_speed, speed - lerp_float * dt);
}

void txg_windmill::bind(engine::TypeBuilder<txg_windmill>& type) {
    type.field("speed", &txg_windmill::speed)
        .field("lerp_float", &txg_windmill::lerp_float)
        .field("wind", &txg_windmill::wind)
        .field("w_time", &txg_windmill::w_time)
        .field("time", &txg_windmill::time);
}
