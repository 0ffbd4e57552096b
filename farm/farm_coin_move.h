#pragma once
// farm_coin_move: an earned coin that drifts a little, then flies into the farm-coin counter
// (or into "coin_you_have" while a sliding window is open), makes it jump, plays its sound and
// is removed once the sound is over.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class farm_coin_move : public engine::Component {
public:
    static void bind(engine::TypeBuilder<farm_coin_move>& type);

    float speed = 0.7f;
    float range = 0.05f;
    float BigFloat = 1.2f;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> big_tar;
    engine::Vector3 t_pos;
    engine::Vector3 t_pos_1;
    float ran = 0;
    float ran_2 = 0;
    float time = 0;
    // The flight toward the target has begun.
    bool go = false;
    // Landed.
    bool ok = false;
    engine::Ref<engine::AudioSource> audio;

protected:
    void start() override;
    void update() override;

private:
    void land();
};
