#pragma once
// RunRun2.EnemyAtk: the behaviour of a monster's attack state: once the attack clip has played
// through, it fires the shooter's attack of its kind, once per visit of the state.
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace RunRun2 {

class EnemyAtk : public engine::StateMachineBehaviour {
public:
    static void bind(engine::TypeBuilder<EnemyAtk>& type);

    enum class AtkType { None = 0, Wood = 1, Grass = 2 };

    AtkType GetAtk = AtkType::None;
    bool atk = false;

    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace RunRun2
