#pragma once
// ClipBinding: puts a clip's frame on an object and its descendants, and delivers a clip's
// events to the components of the animated object, for both animators and the legacy clip
// player. Curves whose path or component is missing are skipped.
#include "engine/animation/AnimationClip.h"

namespace engine {

class GameObject;

class ClipBinding {
public:
    static void apply(GameObject& root, const AnimationClip& clip, float time);
    // Calls the event's method on every component of `root` that has it; logs an error
    // when none does.
    static void send(GameObject& root, const AnimationEvent& event);
};

}  // namespace engine
