#pragma once
// RunRun.GizPos: a layout aid for the first runner's road pieces. Over an object with exactly
// two children (two pieces) it measures where the second stands from the first, the offset the
// road's join table holds, or, with `edit`, puts the second there. The scene editor runs it
// while it draws its guides; a running game never does, so nothing of the game calls it.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace RunRun {

class GizPos : public engine::Component {
public:
    static void bind(engine::TypeBuilder<GizPos>& type);

    engine::Vector3 AddPos;
    bool edit = false;

    void OnDrawGizmos();
};

}  // namespace RunRun
