#pragma once
// RunRun3.Die: on the player's death state. The companion is held where it was while the death
// clip plays once; then the death sequence starts (once per visit of the state).
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace RunRun3 {

class Die : public engine::StateMachineBehaviour {
public:
    static void bind(engine::TypeBuilder<Die>& type);

    bool PlayerNuru = false;
    engine::Vector3 NuruPos;

    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace RunRun3
