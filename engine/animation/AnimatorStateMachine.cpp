/*
 * Runs a controller without knowing about game objects: it holds the current state, the time spent
 * in it and one float per parameter, and reports what happens through a Listener. Setters, play()
 * and enter() only change this data; callbacks are made from update() alone. One update delivers a
 * pending exit and enter, moves time on, samples the clip, fires its events, reports the state as
 * updated and then looks for a transition. A state reached by play() or a transition is therefore
 * announced at the start of the next update.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Bounds the work of fireEvents() when a very short clip meets a large time step.
constexpr int kMostLoopsPerUpdate = 1000;
}

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    reset();
}

// values_ runs parallel to the controller's parameters, so one index serves both. The controller
// must have at least one state, or there is nothing to clamp the entry to.
void AnimatorStateMachine::reset() {
    values_.clear();
    for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
    pendingExit_ = -1;
    enter(std::clamp(controller_->entry, 0, static_cast<int>(controller_->states.size()) - 1), 0.0f);
}

void AnimatorStateMachine::enter(int state, float normalizedTime) {
    current_ = state;
    // Time is kept in seconds: entering a 2 second clip at 0.5 starts at 1 second. A negative
    // start counts as 0.
    time_ = std::max(0.0f, normalizedTime) * lengthOf(state);
    pendingEnter_ = true;
}

float AnimatorStateMachine::lengthOf(int state) const {
    const auto& clip = controller_->states[static_cast<std::size_t>(state)].clip;
    // A state without a clip, or with one of zero length, counts as one second long. This keeps
    // the divisions by length valid and lets exit times work there.
    return clip && clip->length > 0.0f ? clip->length : 1.0f;
}

bool AnimatorStateMachine::isTrigger(const AnimatorCondition& c) const {
    return controller_->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger;
}

bool AnimatorStateMachine::usesTrigger(const AnimatorTransition& t) const {
    return std::any_of(t.conditions.begin(), t.conditions.end(),
                       [&](const AnimatorCondition& c) { return isTrigger(c); });
}

// Not wrapped for loops: halfway through the third loop this is 2.5.
float AnimatorStateMachine::normalizedTime() const { return time_ / lengthOf(current_); }

// Like the other setters, this ignores an unknown name or a parameter of another type.
void AnimatorStateMachine::setFloat(const std::string& name, float v) {
    const int i = controller_->findParameter(name);
    if (i >= 0 && controller_->parameters[static_cast<std::size_t>(i)].type == ParameterType::Float)
        values_[static_cast<std::size_t>(i)] = v;
}
void AnimatorStateMachine::setInteger(const std::string& name, int v) {
    const int i = controller_->findParameter(name);
    if (i >= 0 && controller_->parameters[static_cast<std::size_t>(i)].type == ParameterType::Int)
        values_[static_cast<std::size_t>(i)] = static_cast<float>(v);
}
void AnimatorStateMachine::setBool(const std::string& name, bool v) {
    const int i = controller_->findParameter(name);
    if (i >= 0 && controller_->parameters[static_cast<std::size_t>(i)].type == ParameterType::Bool)
        values_[static_cast<std::size_t>(i)] = v ? 1.0f : 0.0f;
}
void AnimatorStateMachine::setTrigger(const std::string& name) {
    const int i = controller_->findParameter(name);
    if (i >= 0 && controller_->parameters[static_cast<std::size_t>(i)].type == ParameterType::Trigger)
        values_[static_cast<std::size_t>(i)] = 1.0f;
}
void AnimatorStateMachine::resetTrigger(const std::string& name) {
    const int i = controller_->findParameter(name);
    if (i >= 0 && controller_->parameters[static_cast<std::size_t>(i)].type == ParameterType::Trigger)
        values_[static_cast<std::size_t>(i)] = 0.0f;
}
float AnimatorStateMachine::getFloat(const std::string& name) const {
    const int i = controller_->findParameter(name);
    return i >= 0 && controller_->parameters[static_cast<std::size_t>(i)].type == ParameterType::Float
               ? values_[static_cast<std::size_t>(i)]
               : 0.0f;
}
int AnimatorStateMachine::getInteger(const std::string& name) const {
    const int i = controller_->findParameter(name);
    return i >= 0 && controller_->parameters[static_cast<std::size_t>(i)].type == ParameterType::Int
               ? static_cast<int>(values_[static_cast<std::size_t>(i)])
               : 0;
}
bool AnimatorStateMachine::getBool(const std::string& name) const {
    const int i = controller_->findParameter(name);
    if (i < 0) return false;
    const ParameterType t = controller_->parameters[static_cast<std::size_t>(i)].type;
    // A trigger can be read as a bool: true from when it is set until it is reset or a transition
    // uses it up.
    return (t == ParameterType::Bool || t == ParameterType::Trigger) && values_[static_cast<std::size_t>(i)] != 0.0f;
}

bool AnimatorStateMachine::play(const std::string& state, float normalizedTime) {
    const int s = controller_->findState(state);
    if (s < 0) return false;
    // An exit is owed only by a state whose enter was heard. Playing B and then C from A between
    // two updates gives exit A, enter C; B is never announced.
    if (!pendingEnter_ && pendingExit_ < 0) pendingExit_ = current_;
    enter(s, normalizedTime);
    return true;
}

// All conditions must hold, and an empty list does. A transition with just an exit time depends on
// that.
bool AnimatorStateMachine::conditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const float v = values_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0.0f;
                break;
            case ConditionMode::IfNot:
                ok = v == 0.0f;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool AnimatorStateMachine::exitTimeReached(const AnimatorTransition& t, float before, float after) const {
    if (!t.hasExitTime) return true;
    const auto& clip = controller_->states[static_cast<std::size_t>(current_)].clip;
    if (t.exitTime < 1.0f && clip && clip->loop) {
        // Looping states leave at that fraction of whichever loop is passing it.
        float at = std::floor(after) + t.exitTime;
        // Example with exit time 0.9: a step from 1.85 to 2.05 first gives 2.9, which is still
        // ahead, so the mark in the previous loop, 1.9, is tested, and it was passed. In the first
        // loop this can give a negative mark, meaning not reached yet.
        if (at > after) at -= 1.0f;
        return at >= 0.0f && before < at && at <= after;
    }
    // Once reached, this stays true, so a condition may come true later. In the looping case
    // above, the conditions must hold in the very step that passes the mark.
    return after >= t.exitTime;
}

void AnimatorStateMachine::fireEvents(const AnimationClip& clip, float from, float to, bool fromStart,
                                      Listener& listener) const {
    if (clip.events.empty()) return;
    const float length = clip.length;
    // The start of the span is excluded, since the previous update already covered it. The first
    // update after entering includes it, so an event at time 0 fires.
    auto passed = [&](float at) { return (at > from || (fromStart && at >= from)) && at <= to; };
    if (!clip.loop || length <= 0.0f) {
        // An event placed beyond the clip's end is pulled back to it: 1.2 in a clip of 1.0 fires
        // at 1.0. Time keeps growing past the end, but the event is not passed again.
        for (const AnimationEvent& e : clip.events)
            if (passed(std::min(e.time, length))) listener.event(e);
        return;
    }
    // Example with length 1 and a step from 0.9 to 2.1: loops 0 to 2 are visited, and an event at
    // 0.5 fires once, at 1.5.
    const int first = static_cast<int>(std::floor(from / length));
    const int last = std::min(static_cast<int>(std::floor(to / length)), first + kMostLoopsPerUpdate);
    for (int k = first; k <= last; ++k)
        for (const AnimationEvent& e : clip.events)
            if (e.time < length && passed(static_cast<float>(k) * length + e.time)) listener.event(e);
}

void AnimatorStateMachine::update(float dt, Listener& listener) {
    if (pendingExit_ >= 0) {
        const int gone = pendingExit_;
        pendingExit_ = -1;
        listener.stateExited(gone);
    }
    bool fromStart = false;
    if (pendingEnter_) {
        // Cleared before the callback, so that a play() made from it sets the flag again and is
        // not lost.
        pendingEnter_ = false;
        fromStart = true;
        listener.stateEntered(current_);
    }

    const AnimatorState& state = controller_->states[static_cast<std::size_t>(current_)];
    const float before = time_;
    // Unwrapped time, which the event and exit time checks need to count loops. A negative speed
    // stops at 0.
    time_ = std::max(0.0f, time_ + dt * speed * state.speed);
    if (state.clip) {
        const AnimationClip& clip = *state.clip;
        const float clipTime =
            clip.loop && clip.length > 0.0f ? std::fmod(time_, clip.length) : std::min(time_, clip.length);
        // Sampling comes before the events, so a method called by an event finds this frame's pose
        // already applied.
        listener.sample(current_, clip, clipTime);
        fireEvents(clip, before, time_, fromStart, listener);
    }
    listener.stateUpdated(current_);
    // From here on time_ would belong to the new state and before to the old one, so the exit time
    // test would mix the two.
    if (pendingEnter_) return;  // an event or behaviour played another state

    const float length = lengthOf(current_);
    const float normBefore = before / length, normAfter = time_ / length;
    // Transitions from any state are tried first, then those of the current state, in listed order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->transitions) {
            if (t.from != (pass == 0 ? -1 : current_)) continue;
            // Otherwise a bool that stays true would restart the state on every update.
            if (t.from == -1 && t.to == current_ && !usesTrigger(t)) continue;  // only a trigger restarts a state
            if (!conditionsHold(t) || !exitTimeReached(t, normBefore, normAfter)) continue;
            // Triggers are used up only by the transition that is taken; one that fails a test
            // leaves them set for later updates.
            for (const AnimatorCondition& c : t.conditions)
                if (isTrigger(c)) values_[static_cast<std::size_t>(c.parameter)] = 0.0f;
            // Reported before enter() replaces the current state and its time, so the listener can
            // still read both.
            listener.stateExited(current_);
            enter(t.to, 0.0f);
            return;
        }
    }
}

}  // namespace engine
