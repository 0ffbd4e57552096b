#pragma once
// PunchAni: marks the animator states of the punches; it does nothing when they are left.
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

class PunchAni : public engine::StateMachineBehaviour {
public:
    static void bind(engine::TypeBuilder<PunchAni>& type);
};
