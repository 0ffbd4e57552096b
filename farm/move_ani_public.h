#pragma once
// move_ani_public: a picked-up item that flies into its target while shrinking; on arrival it
// leaves an effect, resizes the target, plays its sound and removes itself.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class move_ani_public : public engine::Component {
public:
    static void bind(engine::TypeBuilder<move_ani_public>& type);

    float speed = 0.23f;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> big_target;
    engine::Vector3 big_size;
    // Resource path of the effect left where the item arrives; empty for none.
    std::string effect;
    engine::Ref<engine::AudioSource> audio_eat_1;
    bool go = false;
    bool stop = false;
    engine::Vector3 t_pos;

protected:
    void start() override;
    void update() override;

private:
    void arrive();
};
