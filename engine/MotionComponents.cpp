#include "engine/MotionComponents.h"

#include "engine/Registry.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine {

void registerMotionComponents(Registry& r) {
  r.add<Animator>("Animator")
      .field("controller", &Animator::controller)
      .field("speed", &Animator::speed)
      .method("setTrigger", &Animator::setTrigger)
      .method("resetTrigger", &Animator::resetTrigger);
  r.add<Animation>("Animation")
      .field("clips", &Animation::clips)
      .field("clip", &Animation::clip)
      .field("playAutomatically", &Animation::playAutomatically)
      .method("stop", &Animation::stop);
}

}  // namespace engine
