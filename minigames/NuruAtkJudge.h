#pragma once
// NuruAtkJudge: on the companion's state after an attack; entering it clears "Atk", so the next
// press plays an attack again.
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

class NuruAtkJudge : public engine::StateMachineBehaviour {
public:
    static void bind(engine::TypeBuilder<NuruAtkJudge>& type);

    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
