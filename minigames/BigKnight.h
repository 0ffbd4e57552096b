#pragma once
// BigKnight: on an animator state of the big knife's attack; leaving it puts the knife back
// in its small pose.
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

class BigKnight : public engine::StateMachineBehaviour {
public:
    static void bind(engine::TypeBuilder<BigKnight>& type);

    void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};
