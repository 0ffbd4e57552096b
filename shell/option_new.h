#pragma once
// option_new: a menu of two rows of icons around an arrow; the arrow swaps which row is
// unfolded. An icon's picture shows only once it is clear of the arrow.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class option_new : public engine::Component {
public:
    static void bind(engine::TypeBuilder<option_new>& type);

    enum class Direct : std::int32_t { Left = 0, Up = 1 };
    static constexpr float kStep = 0.3f;

    std::vector<engine::Ref<engine::GameObject>> IconLeft;
    std::vector<engine::Ref<engine::GameObject>> IconUp;
    std::vector<engine::Vector3> POS_IconLeft;
    std::vector<engine::Vector3> POS_IconUp;
    Direct direct = Direct::Left;
    engine::Ref<engine::GameObject> Arrowobj;
    engine::Ref<engine::GameObject> Exit;
    engine::Ref<engine::GameObject> FalseToTrue;
    float dispear_Dis = 0;

    void ArrowBut();

protected:
    void start() override;
    void update() override;
};
