/*
 * Drives emission and start speed from the weather driver's strength and publishes the resulting
 * rate for others to read. Both are computed from the values saved at start: with a base rate of
 * 200, strength 0.5 gives 100 and a later 1 gives 200 again.
 */
#include "farm/rain_main_con.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/particles/ParticleSystem.h"
#include "farm/weather_manager.h"

void rain_main_con::start() {
    if (engine::GameObject* hub = engine::GameObject::find("Game_manager"))
        GetWeather = hub->getComponent<weather_manager>();
    particles = getComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* p = particles.get()) {
        o_rot = p->rateOverTimeMultiplier;
        o_rain_speed = p->startSpeed;
    }
}

void rain_main_con::update() {
    engine::ParticleSystem* p = particles.get();
    const weather_manager* weather = GetWeather.get();
    if (!p || !weather) return;
    if (!weather->start_rain) {
        p->rateOverTimeMultiplier = 0;
        // Without this reset, rain returning at its former strength would look unchanged and the
        // rate would stay 0.
        get_emi_value = 0;
    } else if (weather->real_value != get_emi_value) {
        get_emi_value = weather->real_value;
        p->rateOverTimeMultiplier = weather->real_value * o_rot;
        p->startSpeed = {o_rain_speed.x * weather->real_value, o_rain_speed.y * weather->real_value};
    }
    // Read after both branches, so readers get this frame's rate.
    n_rain_value_ = p->rateOverTimeMultiplier;
}

void rain_main_con::bind(engine::TypeBuilder<rain_main_con>& type) {
    type.field("o_rot", &rain_main_con::o_rot)
        .field("o_rain_speed", &rain_main_con::o_rain_speed)
        .field("get_emi_value", &rain_main_con::get_emi_value)
        .field("n_rain_value", &rain_main_con::n_rain_value_);
}
