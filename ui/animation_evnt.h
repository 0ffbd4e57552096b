#pragma once
// animation_evnt: the receiver of animation events and button actions that reach other parts
// of the game. On the farm creature's root object it ends the creature's work runs when their
// animations end.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class animation_evnt : public engine::Component {
public:
    static void bind(engine::TypeBuilder<animation_evnt>& type);

    // The ends of the watering and fertilising animations: the creature of the first child.
    void water_time_over();
    void muck_time_over();
};
