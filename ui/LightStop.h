#pragma once
// LightStop: starts and stops its particle system from animation events.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class LightStop : public engine::Component {
public:
    static void bind(engine::TypeBuilder<LightStop>& type);

    void PlayParticle();
    void StopParticle();
};
