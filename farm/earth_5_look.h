#pragma once
// earth_5_look (on "earth_pos", the field's centre): whether a camera sees it, from its
// renderer's visibility reports. The soil gauge and the creature read it.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class earth_5_look : public engine::Component {
public:
    static void bind(engine::TypeBuilder<earth_5_look>& type);

    bool goback = false;

protected:
    void onBecameVisible() override { goback = true; }
    void onBecameInvisible() override { goback = false; }
};
