/*
 * Keeps started tweens in one list and steps them there. Finished or killed tweens stay in the
 * list until a sweep at the end of update() or killTarget(), so the queries test isActive() as
 * well as membership.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Tween> Tweens::to(float duration, Tween::Capture capture, Tween::Apply apply) {
    return add(std::make_shared<Tween>(duration, std::move(capture), std::move(apply)));
}

std::shared_ptr<Sequence> Tweens::sequence() { return add(std::make_shared<Sequence>()); }

void Tweens::update(float scaledDelta, float unscaledDelta) {
    // The count is taken before the loop, so a tween appended by a callback waits for the next
    // update.
    const std::size_t n = running_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The copied handle keeps the tween alive while it advances, even if an append reallocates
        // the vector.
        std::shared_ptr<Tween> t = running_[i];  // callbacks may add tweens
        t->advance(t->unscaled() ? unscaledDelta : scaledDelta);
    }
    std::erase_if(running_, [](const std::shared_ptr<Tween>& t) { return !t->isActive(); });
}

int Tweens::killTarget(std::uint64_t target, bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < running_.size(); ++i) {
        std::shared_ptr<Tween> t = running_[i];
        if (t->target() != target || !t->isActive()) continue;
        t->kill(complete);
        ++killed;
    }
    std::erase_if(running_, [](const std::shared_ptr<Tween>& t) { return !t->isActive(); });
    return killed;
}

bool Tweens::isTweening(std::uint64_t target) const {
    return std::any_of(running_.begin(), running_.end(),
                       [&](const std::shared_ptr<Tween>& t) { return t->target() == target && t->isActive(); });
}

void Tweens::killAll() {
    // Iterates over a copy, since kill() may reach code that changes the list.
    for (const auto& t : std::vector<std::shared_ptr<Tween>>(running_)) t->kill();
    running_.clear();
}

std::size_t Tweens::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](const std::shared_ptr<Tween>& t) { return t->isActive(); }));
}

}  // namespace engine
