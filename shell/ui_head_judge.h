#pragma once
// ui_head_judge: on the avatar panel "Head_img", the kind of account being created, set by
// the control that opened the creation path and by the log-in operations.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ui_head_judge : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ui_head_judge>& type);

    enum class mode { fb = 0, guest = 1, accout = 2, AppleLogin = 3, Google = 4 };

    mode mode_ = mode::fb;

    void getLoginMode(int value) { mode_ = static_cast<mode>(value); }
};
