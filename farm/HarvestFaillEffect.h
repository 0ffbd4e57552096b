#pragma once
// HarvestFaillEffect: the fruit particles of a harvest into a full belly; its particles show
// the fruit picture.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
template <class T> class TypeBuilder;
}

class HarvestFaillEffect : public engine::Component {
public:
    static void bind(engine::TypeBuilder<HarvestFaillEffect>& type);

    engine::Ref<engine::ParticleSystem> particleSystem;
    // The fruit picture's resource path.
    std::string Img;

protected:
    void start() override;
};
