#pragma once
// shop_bag_seed_move: the picture of a bought item flying into the bag. It first eases into
// the shop panel growing, then into "big_buy" shrinking away; on arrival the bag pops to its
// new size, the eating sound plays and the shop's count text grows.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class shop_bag_seed_move : public engine::Component {
public:
    static void bind(engine::TypeBuilder<shop_bag_seed_move>& type);

    float speed = 0.5f;
    bool go = false;
    bool go_2 = false;
    bool wait = false;
    bool stop = false;
    bool _1shot = false;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> big_target;
    engine::Vector3 big_size{1, 1, 1};
    engine::Ref<engine::AudioSource> audio_eat_1;
    engine::Ref<engine::AudioSource> audio_shop_2;

protected:
    void start() override;
    void update() override;

private:
    engine::Routine secondLeg();
    engine::Routine landed();
};
