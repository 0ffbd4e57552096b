/*
 * Keeps the one process-wide target rate, clamped so that it is never below 1.
 */
#include "engine/core/FrameRate.h"

namespace engine {

namespace {
int targetRate = FrameRate::kDefault;
}

void FrameRate::setTarget(int perSecond) { targetRate = perSecond < 1 ? 1 : perSecond; }
int FrameRate::target() { return targetRate; }
void FrameRate::reset() { targetRate = kDefault; }

}  // namespace engine
