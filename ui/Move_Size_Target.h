#pragma once
// Move_Size_Target: a reward picture that shrinks to half size, flies to its target and, on
// arrival, plays the pickup sound and makes the counter jump (mode BigTarget), then removes
// itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Move_Size_Target : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Move_Size_Target>& type);

    enum class MoveMode { None = 0, BigTarget = 1 };

    std::string TargetName;
    std::string BigTargetName;
    engine::Ref<engine::GameObject> TargetObj;
    engine::Ref<engine::GameObject> BigTargetObj;
    engine::Vector3 O_size;
    MoveMode moveMode = MoveMode::None;

protected:
    void start() override;
    void update() override;
};
