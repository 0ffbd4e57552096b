#pragma once
// move_to_elf_eat (on "obj/fruit_to_eat"): one fruit flying into the creature's mouth, the
// suction point "suck_in". It eases there on a slight curve and shrinks; on arrival it leaves
// its effect behind and removes itself a second later.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioSource;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class move_to_elf_eat : public engine::Component {
public:
    static void bind(engine::TypeBuilder<move_to_elf_eat>& type);

    engine::Vector3 t_pos;
    float speed = 0.23f;
    bool go = false;
    engine::Ref<engine::GameObject> target;
    float ran = 0;
    // Resource path of what the fruit leaves where it is eaten (none when empty).
    std::string effect;
    engine::Ref<engine::AudioSource> audio_eat_1;
    bool stop = false;

protected:
    void start() override;
    void update() override;

private:
    engine::Routine des();
};
