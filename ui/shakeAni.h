#pragma once
// shakeAni: the tutorial's pointing hand, back and forth between two local anchors at a
// constant speed of unscaled time (it keeps moving while the game is paused).
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class shakeAni : public engine::Component {
public:
    static void bind(engine::TypeBuilder<shakeAni>& type);

    enum class SetPos_ { Right = 0, Left = 1 };

    engine::Vector3 RightPos;
    engine::Vector3 LeftPos;
    SetPos_ GetSet = SetPos_::Right;
    float ShakeSpeed = 50;

protected:
    void update() override;
};
