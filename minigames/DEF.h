#pragma once
// DEF: on the player's block state; the shield (the player's child "Shield") shows while the
// state lasts.
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class DEF : public engine::StateMachineBehaviour {
public:
    static void bind(engine::TypeBuilder<DEF>& type);

    engine::Ref<engine::GameObject> Shield;

    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

private:
    void show(engine::Animator& animator, bool on);
};
