#pragma once
// UI_prop: the mark of the prop bag bar's sliding window; it holds one flag and does nothing.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class UI_prop : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_prop>& type);

    bool NeedHide = false;
};
