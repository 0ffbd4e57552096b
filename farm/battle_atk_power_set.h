#pragma once
// battle_atk_power_set: the power gauge of the battle's attack panel ("UI_NubuAtk"). While it
// runs, its marker steps along the local x axis from its rest place to ten steps out and back,
// one step every PowTime seconds; GetPow is the marker's whole step count, 0 to 10.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class battle_atk_power_set : public engine::Component {
public:
    static void bind(engine::TypeBuilder<battle_atk_power_set>& type);

    static constexpr int kSteps = 10;

    engine::Ref<engine::GameObject> PowChojo;
    engine::Vector3 OpowChojoPos;
    bool PowChojoMove = false;
    float PowTime = 0.2f;
    float TPowTime = 0;
    float powAddPos = 0.575f;
    bool powback = false;
    float GetPow = 0;

    void PowChojoStartMove();

protected:
    void start() override;
    void update() override { PowChojoStartMove(); }
};
