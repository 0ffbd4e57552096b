#pragma once
// LightStop: starts and stops its particle system from animation events.
#include "engine/Component.h"

class LightStop : public engine::Component {
public:
    void PlayParticle();
    void StopParticle();
};
