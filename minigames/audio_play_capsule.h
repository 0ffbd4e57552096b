#pragma once
// audio_play_capsule: on the surfaces "plane_1" and "plane_2" the capsule strikes; every hit of a
// physics body plays the sound of "audio_crush".
#include "engine/core/Component.h"
#include "engine/physics/ContactListener2D.h"
#include "ui/ports/audio_play_capsulePort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class audio_play_capsule : public engine::Component, public engine::ContactListener2D, public audio_play_capsulePort {
public:
    static void bind(engine::TypeBuilder<audio_play_capsule>& type);

    int count = 0;  // hits since the wheel was last reset

    void setCount(int hits) override { count = hits; }
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
};
