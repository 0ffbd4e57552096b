/*
 * Scales a particle system's emission by the weather driver's strength, polled every frame. The
 * rate found at start is the base of each product, so changes in strength do not compound.
 */
#include "farm/rain_con.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/particles/ParticleSystem.h"
#include "farm/weather_manager.h"

void rain_con::start() {
    if (engine::GameObject* hub = engine::GameObject::find("Game_manager"))
        GetWeather = hub->getComponent<weather_manager>();
    particles = getComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* p = particles.get()) o_rot = p->rateOverTimeMultiplier;
}

void rain_con::update() {
    engine::ParticleSystem* p = particles.get();
    const weather_manager* weather = GetWeather.get();
    if (!p || !weather) return;
    if (!weather->start_rain) {
        p->rateOverTimeMultiplier = 0;
        // Forgetting the strength makes the next rain count as a change, so the rate is restored
        // even at the same strength.
        get_emi_value = 0;
    } else if (weather->real_value != get_emi_value) {
        get_emi_value = weather->real_value;
        p->rateOverTimeMultiplier = weather->real_value * o_rot;
    }
}

void rain_con::bind(engine::TypeBuilder<rain_con>& type) {
    type.field("o_rot", &rain_con::o_rot).field("get_emi_value", &rain_con::get_emi_value);
}
