#pragma once
// ParticleSystems: advances the enabled particle systems of an engine once per frame,
// after the components' updates and routines.
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"

namespace engine {

class ParticleSystem;

class ParticleSystems : public EngineService<ParticleSystems> {
public:
    explicit ParticleSystems(Engine& engine) : EngineService(engine) {}

    void add(ParticleSystem& p);
    void remove(ParticleSystem& p);
    void update() override;

private:
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
