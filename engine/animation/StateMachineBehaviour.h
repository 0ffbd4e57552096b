#pragma once
// StateMachineBehaviour: a component that an animator adds to its own object for a state
// of its controller that lists it (by registered type name, with field values from the
// controller's data); the animator calls it when the state is entered, on every update of
// the state, and when the state is left.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Animator;

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;
    float length = 0;
    bool isName(const std::string& n) const { return name == n; }
};

class StateMachineBehaviour : public Component {
public:
    virtual void onStateEnter(Animator& animator, const AnimatorStateInfo& state) {
        (void)animator;
        (void)state;
    }
    virtual void onStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
        (void)animator;
        (void)state;
    }
    virtual void onStateExit(Animator& animator, const AnimatorStateInfo& state) {
        (void)animator;
        (void)state;
    }
};

}  // namespace engine
