#pragma once
// RunRun3.InitPlayer: makes the runner's player "Player" from the avatar template of the
// player's avatar code when the scene starts, before the HUD and the spawner look for it, and
// points the scene's follow cameras at it.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace RunRun3 {

class InitPlayer : public engine::Component {
public:
    static void bind(engine::TypeBuilder<InitPlayer>& type);

protected:
    void awake() override;
};

}  // namespace RunRun3
