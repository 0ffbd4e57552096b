#pragma once
// battle_fruit_move: a fruit the pest took, flying to the pest ("bug_pos") and removed there.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

class battle_fruit_move : public engine::Component {
public:
    static void bind(engine::TypeBuilder<battle_fruit_move>& type);

    engine::Ref<engine::GameObject> target;
    float dis_ = 2;

protected:
    void start() override;
    void update() override;
};
