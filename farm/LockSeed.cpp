#include "farm/LockSeed.h"

#include "engine/Transform.h"

void LockSeed::start() { startRoutine(toTop()); }

engine::Routine LockSeed::toTop() {
    co_await engine::nextFrame();
    transform()->setAsLastSibling();
}
