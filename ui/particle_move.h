#pragma once
// particle_move: a burst sucked into its parent: every live particle eases toward the
// parent's position by 0.2 per frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

class particle_move : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particle;
    std::vector<engine::Particle> particles;
    engine::Ref<engine::GameObject> target;

protected:
    void start() override;
    void update() override;
};
