#pragma once
// gift_big_wheel: the big wheel of the daily prize wheel on "gift_wheel". It turns with the power
// while the player drags, at its own rate in the power's direction once the power passed 13, and
// in the slow phase, at its next pass between 350 and 359 degrees, turns back slowly and throws
// the capsule to the left.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/ports/gift_big_wheelPort.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine
class gift_rota;

class gift_big_wheel : public engine::Component, public gift_big_wheelPort {
public:
    static void bind(engine::TypeBuilder<gift_big_wheel>& type);

    engine::Ref<gift_rota> gift_Rota;
    float pow = 0;
    float speed = 0.5f;
    float l_speed = 20;
    float L_R = 0;
    bool auto_rota = false;
    bool slow = false;
    bool slow_2 = false;
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::AudioSource> audio_2;
    float audio_time = 0;
    float audio_time_2 = 0;

    // gift_big_wheelPort
    void setAuto_rota(bool on) override { auto_rota = on; }
    void setSlow(bool on) override { slow = on; }
    void setSlow_2(bool on) override { slow_2 = on; }

protected:
    void start() override;
    void update() override;

private:
    void turn(float degrees);
    void throwCapsule();
};
