#pragma once
// RunRun2.SoundAtk: a sound wave that grows one image a step from its emitter until it
// reaches the player (to the emitter's left) or its reach limit, then shrinks back and
// removes itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun2 {

class SoundAtk : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SoundAtk>& type);

    enum class Mode { Go = 0, Back = 1 };

    // The damage of a wave that reaches the player.
    static constexpr int kDamage = 6;

    float MaxDis = 0;
    float IMG_Dis = 0;
    float Speed = 0;
    float InsTime = 0;
    engine::Ref<engine::GameObject> SoundImg;
    Mode GetMode = Mode::Go;
    bool Test = false;

protected:
    void update() override;
};

}  // namespace RunRun2
