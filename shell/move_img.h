#pragma once
// move_img (on an avatar strip): the drag of its tiles. With exactly one touch, drop_img()
// moves the strip along x by the touch's x movement times the shared drag factor
// earth_sql::TouchSpeed.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class move_img : public engine::Component {
public:
    static void bind(engine::TypeBuilder<move_img>& type);

    void drop_img();
};
