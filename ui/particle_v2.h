#pragma once
// particle_v2: a collect burst pulled into the creature ("Elf", else "AngleNuru"); each
// arrival plays the creature's "go" trigger, the first one the ExeGet sound.
#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
template <class T> class TypeBuilder;
}

class particle_v2 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<particle_v2>& type);

    engine::Ref<engine::ParticleSystem> particleSystem_;
    std::vector<engine::Particle> Particles;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Animator> ani;
    float size = 0;
    float size_2 = 0;
    float time = 0;
    float d_time = 0;
    std::int32_t audio_play_time = 0;
    float dis = 0;

protected:
    void start() override;
    void update() override;
};
