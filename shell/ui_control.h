#pragma once
// ui_control: keeps the avatar strip within its bounds. While the strip is not held, an x
// above -27 eases back toward -27 and an x below X_Move toward X_Move, by 0.2 per frame.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ui_control : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ui_control>& type);

    static constexpr float kRight = -27;
    static constexpr float kEase = 0.2f;

    float X_Move = -638.5f;
    bool down = false;

    void down_T() { down = true; }
    void up_T() { down = false; }

protected:
    void update() override;
};
