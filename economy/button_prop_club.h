#pragma once
// button_prop_club: on a child of each tab of the prop bag bar; its tap tints the tab (its
// parent) as the selected one.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class button_prop_club : public engine::Component {
public:
    static void bind(engine::TypeBuilder<button_prop_club>& type);

    void touch();
};
