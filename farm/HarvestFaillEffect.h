#pragma once
// HarvestFaillEffect: the fruit particles of a harvest into a full belly; its particles show
// the fruit picture.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/particles/ParticleSystem.h"

class HarvestFaillEffect : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particleSystem;
    // The fruit picture's resource path.
    std::string Img;

protected:
    void start() override;
};
