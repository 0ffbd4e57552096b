#pragma once
// move_img (on an avatar strip): the drag of its tiles. With exactly one touch, drop_img()
// moves the strip along x by the touch's x movement times the shared drag factor
// earth_sql::TouchSpeed, the movement counted in pixels of the reference screen height so that
// the strip keeps up with a finger alike at every screen size.
#include "engine/core/Component.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

class move_img : public engine::Component {
public:
    static void bind(engine::TypeBuilder<move_img>& type);

    void drop_img();
    // The same drag for any avatar strip.
    static void dragStrip(engine::Transform& strip);
};
