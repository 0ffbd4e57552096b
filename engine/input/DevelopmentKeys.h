#pragma once
// The one way game code reads a key that is a development aid (scene jumps, test switches,
// camera shortcuts). A release build compiles every such handler to nothing: the gate is shut
// there whatever is pressed, so no handler can act by reading Input itself.
#include "engine/input/Input.h"

namespace engine {

class DevelopmentKeys {
public:
#if NURUFARM_DEVELOPER
    static constexpr bool kBuilt = true;
#else
    static constexpr bool kBuilt = false;
#endif
    // The key went down this frame and the gate is open.
    static bool down(KeyCode key);
    static bool open();
    // Lets a developer build's test play a release build; a release build stays shut.
    static void setOpen(bool open);
    static void reset();
};

}  // namespace engine
