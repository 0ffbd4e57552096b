/*
 * Yields once before reordering, so siblings added during that frame are passed too.
 */
#include "farm/LockSeed.h"

#include "engine/core/Transform.h"

void LockSeed::start() { startRoutine(toTop()); }

engine::Routine LockSeed::toTop() {
    co_await engine::nextFrame();
    transform()->setAsLastSibling();
}
