#pragma once
// rain_main_con: the main rain particles ("particle_rain_v1"). While the rain driver publishes
// rain they emit at the driver's strength times their own rate and fall at its strength times
// their own speed; otherwise they emit nothing. n_rain_value reads the rate back each frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "farm/ports/rain_main_conPort.h"

namespace engine {
class ParticleSystem;
template <class T> class TypeBuilder;
}  // namespace engine

class weather_manager;

class rain_main_con : public engine::Component, public rain_main_conPort {
public:
    static void bind(engine::TypeBuilder<rain_main_con>& type);

    engine::Ref<weather_manager> GetWeather;
    float o_rot = 0;
    engine::Vector2 o_rain_speed;
    float get_emi_value = 0;
    float n_rain_value_ = 0;

    float n_rain_value() const override { return n_rain_value_; }

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::ParticleSystem> particles;
};
