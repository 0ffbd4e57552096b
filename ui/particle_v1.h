#pragma once
// particle_v1: the harvest's fruit burst, pulled into the farm creature: from 0.5 s after it
// starts one particle every 0.05 s; arrivals make the creature "elf_obj" grow 1.3 times, the
// first with the creature's own sound. It goes once its particles are gone and 7 s passed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
template <class T> class TypeBuilder;
}

class particle_v1 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<particle_v1>& type);

    engine::Ref<engine::ParticleSystem> particle_sys;
    std::vector<engine::Particle> particles;
    engine::Ref<engine::GameObject> target;
    std::string fruit_name;
    float time = 0;
    float d_time = 0;
    engine::Ref<engine::GameObject> camara;
    engine::Ref<engine::Animator> elf;
    engine::Ref<engine::AudioSource> elf_sound;
    std::int32_t audio_time = 0;
    float size = 0;
    float size_3 = 0;
    bool m = false;

protected:
    void start() override;
    void update() override;
};
