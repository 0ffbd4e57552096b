#pragma once
// PosMove: once, at start, moves itself half its width to the left or right.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class PosMove : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PosMove>& type);

    enum class LR { LEFT = 0, RIGHT = 1 };

    LR GetLR = LR::LEFT;

protected:
    void start() override;
};
