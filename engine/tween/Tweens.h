#pragma once
// The tween facility: owns the running tweens and advances each by scaled or
// unscaled frame time, once per frame. Tweens made during a frame's callbacks
// first move in the next frame. Killing by target stops every tween of it.

#include "engine/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Tweens {
public:
    // Starts a tween (or sequence) and returns the shared handle.
    template <typename T> std::shared_ptr<T> add(std::shared_ptr<T> t) {
        running_.push_back(t);
        return t;
    }
    std::shared_ptr<Tween> to(float duration, Tween::Capture capture, Tween::Apply apply);
    std::shared_ptr<Sequence> sequence();

    void update(float scaledDelta, float unscaledDelta);
    // Kills every running tween of `target`; with `complete` they jump to their end first.
    int killTarget(std::uint64_t target, bool complete = false);
    bool isTweening(std::uint64_t target) const;
    void killAll();
    std::size_t runningCount() const;

private:
    std::vector<std::shared_ptr<Tween>> running_;
};

}  // namespace engine
