/*
 * Puts the core's static state back by calling each owner's own setter or reset.
 */
#include "engine/core/CoreStatics.h"

#include "engine/core/FrameRate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

void resetCoreStatics() {
    Log::setSink(nullptr);
    Log::setDebugEnabled(false);
    Random::resetFallback();
    FrameRate::reset();
}

}  // namespace engine
