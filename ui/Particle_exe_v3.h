#pragma once
// Particle_exe_v3: the experience burst. One second after it starts its particles are taken
// over one by one (every 0.1 s) and pulled into the target object named Objname; each arrival
// kills the particle, lowers the system's limit by one and enlarges the target 1.4 times,
// the first one with the ExeGet sound. It removes itself after 7 s.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Particle_exe_v3 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Particle_exe_v3>& type);

    engine::Ref<engine::ParticleSystem> particleSystem_;
    std::vector<engine::Particle> Particles;
    std::string Objname;
    engine::Ref<engine::GameObject> target;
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
