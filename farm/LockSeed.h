#pragma once
// LockSeed: a lock overlay that moves itself last among its siblings one frame after it
// starts, so it draws above the entries made in the same frame.
#include "engine/core/Component.h"

class LockSeed : public engine::Component {
protected:
    void start() override;

private:
    engine::Routine toTop();
};
