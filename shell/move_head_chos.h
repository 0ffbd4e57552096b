#pragma once
// move_head_chos: keeps an avatar strip within its bounds as ui_control does, with the left
// bound fixed at -638.5: while the strip is not held, an x above -27 eases back toward -27 and
// an x below -638.5 toward -638.5, by 0.2 per frame.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class move_head_chos : public engine::Component {
public:
    static void bind(engine::TypeBuilder<move_head_chos>& type);

    static constexpr float kRight = -27;
    static constexpr float kLeft = -638.5f;
    static constexpr float kEase = 0.2f;

    bool down = false;

    void down_T() { down = true; }
    void up_T() { down = false; }

protected:
    void update() override;
};
