#pragma once
// effect_move_to: the energy burst with trails. After delay_time its particles (one every
// wait_time) fly to the creature's effect point at a constant speed (mode 0) or, while the
// creature rests out of sight, ease into "elf_obj" (mode 1); each arrival leaves a small hit
// effect, the first arrival in mode 0 sounds EnergyUp.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Material.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
template <class T> class TypeBuilder;
}

class effect_move_to : public engine::Component {
public:
    static void bind(engine::TypeBuilder<effect_move_to>& type);

    engine::Ref<engine::ParticleSystem> GetParticle;
    std::vector<engine::Particle> particles;
    std::string effect_2;
    engine::Ref<engine::GameObject> target;
    float time = 0;
    float speed = 0.3f;
    float wait_time = 0.02f;
    float delay_time = 3;
    engine::MaterialPtr Trails;
    float mode = 0;
    bool playSoundEffect = false;

protected:
    void start() override;
    void update() override;

private:
    void hitEffect(engine::Vector3 at, float spreadX, float spreadY, bool small);
};
