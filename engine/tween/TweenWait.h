#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {

// Resumes a routine once the tween has completed or died with its object. Call this rather
// than writing the condition's lambda inside the co_await: this compiler frees the captures of
// a lambda temporary in a co_await expression twice.
detail::WaitAwaiter tweenDone(std::shared_ptr<Tween> tween);

}  // namespace engine
