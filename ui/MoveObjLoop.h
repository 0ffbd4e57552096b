#pragma once
// MoveObjLoop: a conveyor loop: while running it moves toward EndPos at a constant speed of
// game time and jumps back to GoPos when it gets there.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class MoveObjLoop : public engine::Component {
public:
    static void bind(engine::TypeBuilder<MoveObjLoop>& type);

    enum class SetPos_ { GO = 0, End = 1 };

    engine::Vector3 GoPos;
    engine::Vector3 EndPos;
    SetPos_ GetSet = SetPos_::GO;
    float ShakeSpeed = 10;

protected:
    void update() override;
};
