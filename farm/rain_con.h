#pragma once
// rain_con: further rain particles: the driver's strength times their own rate while it rains,
// nothing otherwise.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
template <class T> class TypeBuilder;
}  // namespace engine

class weather_manager;

class rain_con : public engine::Component {
public:
    static void bind(engine::TypeBuilder<rain_con>& type);

    engine::Ref<weather_manager> GetWeather;
    float o_rot = 0;
    float get_emi_value = 0;

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::ParticleSystem> particles;
};
