#pragma once
// sound_check: the rain sound on the rain particles: on only with the device's rain-effect
// switch, and audible only while the rain emits.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"

class print_EtcPort;

class sound_check : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::ParticleSystem> particle;
    print_EtcPort* GetEtc = nullptr;

protected:
    void start() override;
    void update() override;
};
