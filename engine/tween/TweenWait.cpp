/*
 * Builds a routine wait whose condition a null or inactive tween already meets.
 */
#include "engine/tween/TweenWait.h"

namespace engine {

detail::WaitAwaiter tweenDone(std::shared_ptr<Tween> tween) {
    return waitUntil([tween] { return !tween || !tween->isActive(); });
}

}  // namespace engine
