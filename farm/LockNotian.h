#pragma once
// LockNotian: the lock of a locked farm. pressLock asks whether to spend a key on it; the
// question box's Yes unlocks the farm. Without a key left the player is told so.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class LockNotian : public engine::Component {
public:
    static void bind(engine::TypeBuilder<LockNotian>& type);

    void pressLock();
    // Keys left on the player's key counters; none while the player has no counter record.
    static int keysLeft();

    static constexpr const char* kQuestionName = "LockMessage";
};
