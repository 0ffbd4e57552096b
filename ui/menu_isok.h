#pragma once
// menu_isok: set by an animation event when a menu's entry animation has finished.
#include "engine/Component.h"

class menu_isok : public engine::Component {
public:
    bool pos_isok = false;

    void pos_set() { pos_isok = true; }
};
