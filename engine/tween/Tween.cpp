/*
 * Runs a tween's clock and turns each time into calls of its capture, apply and callback
 * functions. advance adds the frame's time and passes on to seek, which handles delay, loops,
 * easing and completion. A Sequence is itself a tween whose apply function maps the eased fraction
 * back to seconds and seeks its children to their own local times. The children therefore need no
 * clock of their own, and rewind prepares them for another loop.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

Tween::Tween(float duration, Capture capture, Apply apply)
    : duration_(std::max(0.0f, duration)), capture_(std::move(capture)), apply_(std::move(apply)) {}

Tween& Tween::setEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::setDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::setLoops(int loops, LoopType type) {
    // Negative counts become -1 for endless, and 0 becomes 1.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::setUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}
Tween& Tween::setTarget(std::uint64_t key, std::function<bool()> alive) {
    target_ = key;
    alive_ = std::move(alive);
    return *this;
}
Tween& Tween::onUpdate(Callback cb) {
    onUpdate_ = std::move(cb);
    return *this;
}
Tween& Tween::onComplete(Callback cb) {
    onComplete_ = std::move(cb);
    return *this;
}

float Tween::fullDuration() const {
    if (loops_ < 0) return -1.0f;
    // Delay 1, duration 2 and 3 loops give 7.
    return delay_ + duration_ * static_cast<float>(loops_);
}

bool Tween::targetGone() const { return alive_ && !alive_(); }

void Tween::kill(bool complete) {
    if (!isActive()) return;
    // An endless tween has no end to jump to, so it is just killed. The jump marks the tween
    // finished, not killed.
    if (complete && loops_ >= 0 && !targetGone()) {
        seek(fullDuration());
        return;
    }
    killed_ = true;
}

bool Tween::advance(float dt) {
    if (!isActive()) return false;
    if (targetGone()) {
        killed_ = true;
        return false;
    }
    // Tested after the target, so a paused tween still dies with its target.
    if (paused_) return true;
    seek(position_ + std::max(0.0f, dt));
    return isActive();
}

void Tween::seek(float time) {
    if (killed_) return;
    if (targetGone()) {
        killed_ = true;
        return;
    }
    const float previous = position_;
    position_ = time;
    // The clock is already stored, so time adds up during the delay although nothing is applied.
    if (time < delay_) return;
    if (!started_) {
        started_ = true;
        if (capture_) capture_();
    }
    const float local = time - delay_;
    const float full = duration_ * static_cast<float>(loops_);
    if (loops_ >= 0 && local >= full) {
        if (finished_) return;
        // The end of the last loop: yoyo loops that ran an even number of times end where they began.
        const bool backAtStart = loopType_ == LoopType::Yoyo && loops_ % 2 == 0;
        if (apply_) apply_(evaluateEase(ease_, backAtStart ? 0.0f : 1.0f));
        // Set before the callbacks, so they see a completed tween and a kill from inside them does
        // nothing.
        finished_ = true;
        if (onUpdate_) onUpdate_();
        if (onComplete_) onComplete_();
        return;
    }
    float fraction = 1.0f;
    if (duration_ > 0.0f) {
        const float loop = std::floor(local / duration_);
        // With duration 2, going from 1.9 to 2.1 leaves loop 0 for loop 1: a restart tween applies
        // its end, then fraction 0.05.
        const float before = std::floor(std::max(0.0f, previous - delay_) / duration_);
        // A restart loop first finishes the loop it leaves, so that what it drives sees its end.
        if (loopType_ == LoopType::Restart && loop > before && previous >= delay_ && apply_)
            apply_(evaluateEase(ease_, 1.0f));
        fraction = (local - loop * duration_) / duration_;
        if (loopType_ == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) fraction = 1.0f - fraction;
    }
    if (apply_) apply_(evaluateEase(ease_, fraction));
    if (onUpdate_) onUpdate_();
}

// started_ stays set, which is why the next run does not capture again.
void Tween::rewind() {
    if (killed_) return;
    finished_ = false;
    position_ = 0.0f;
}

// Linear replaces the default OutQuad, which would bend the time line under children that do their
// own easing.
Sequence::Sequence() : Tween(0.0f, nullptr, [this](float eased) { run(eased * duration()); }) { setEase(Ease::Linear); }

void Sequence::place(float at, std::shared_ptr<Tween> t) {
    // An endless child counts as its delay plus a single loop, since its full duration is
    // negative.
    const float length = t->fullDuration() < 0.0f ? t->delay() + t->duration() : t->fullDuration();
    end_ = std::max(end_, at + length);
    items_.push_back({at, std::move(t), nullptr});
    setDuration(end_);
}

Sequence& Sequence::append(std::shared_ptr<Tween> t) {
    lastStart_ = end_;
    place(end_, std::move(t));
    return *this;
}
Sequence& Sequence::join(std::shared_ptr<Tween> t) {
    place(lastStart_, std::move(t));
    return *this;
}
Sequence& Sequence::insert(float at, std::shared_ptr<Tween> t) {
    place(std::max(0.0f, at), std::move(t));
    return *this;
}
Sequence& Sequence::appendInterval(float seconds) {
    end_ += std::max(0.0f, seconds);
    setDuration(end_);
    return *this;
}
Sequence& Sequence::appendCallback(Callback cb) { return insertCallback(end_, std::move(cb)); }
Sequence& Sequence::insertCallback(float at, Callback cb) {
    items_.push_back({std::max(0.0f, at), nullptr, std::move(cb)});
    return *this;
}

void Sequence::run(float time) {
    if (time < played_) {  // a new loop
        // Below any item time, so callbacks placed at 0 fire again.
        played_ = -1.0f;
        for (const Item& item : items_)
            if (item.tween) item.tween->rewind();
    }
    for (const Item& item : items_) {
        if (item.tween) {
            // A child not yet reached is left alone, so it captures its start values when its turn
            // comes.
            if (time >= item.at || item.tween->elapsed() > 0.0f) item.tween->seek(std::max(0.0f, time - item.at));
        } else if (item.callback && item.at > played_ && item.at <= time) {
            item.callback();
        }
    }
    played_ = time;
}

}  // namespace engine
