#pragma once
// menu_isok: set by an animation event when a menu's entry animation has finished.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class menu_isok : public engine::Component {
public:
    static void bind(engine::TypeBuilder<menu_isok>& type);

    bool pos_isok = false;

    void pos_set() { pos_isok = true; }
};
