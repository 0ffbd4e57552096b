#pragma once
// VirtualCamera: one view of a camera rig, a pose (its object's position and rotation) that
// the rig's camera takes while this view has the highest priority of the enabled views of
// active objects. Something else moves the view's object (a follow script, a tween); the
// rig only copies the winner.
//
// Fields from data: "Priority".
#include "engine/core/Component.h"

namespace engine {

template <class T> class TypeBuilder;

class VirtualCamera : public Component {
public:
    static void bind(TypeBuilder<VirtualCamera>& type);

    int Priority = 0;

    // The enabled view of an active object with the highest priority (the first of equals,
    // in creation order); nullptr when there is none.
    static VirtualCamera* live();
};

}  // namespace engine
