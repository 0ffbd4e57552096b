#pragma once
// animation_evnt: the receiver of animation events and button actions that reach other parts
// of the game. On the farm creature's root object it ends the creature's work runs when their
// animations end.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}
class lerp_move_ani_public;

class animation_evnt : public engine::Component {
public:
    static void bind(engine::TypeBuilder<animation_evnt>& type);

    // The ends of the watering and fertilising animations: the creature of the first child.
    void water_time_over();
    void muck_time_over();

    // The music panel's listen button (two levels below the panel): the panel slides away and
    // the creature stage, opened first when none is open, goes to its status tab and then
    // into music mode.
    void butMusic();

private:
    engine::Routine musicHandOver(engine::Ref<lerp_move_ani_public> window);
};
