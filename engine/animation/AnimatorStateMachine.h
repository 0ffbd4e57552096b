#pragma once
// The running state of one animator over a controller: parameter values, the
// current state and its time. Each update first enters a state that was
// entered or played since the last update, then advances the state's time
// (sampling the clip and firing the events whose time was passed, an event at
// 0 included on the first update of a state), then takes at most one
// transition. What happens is told to a listener, which binds it to objects.

#include "engine/animation/AnimatorController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimatorStateMachine {
public:
    struct Listener {
        virtual ~Listener() = default;
        virtual void stateEntered(int /*state*/) {}
        virtual void stateUpdated(int /*state*/) {}
        virtual void stateExited(int /*state*/) {}
        // The clip of `state` shows its frame at `clipTime` seconds.
        virtual void sample(int /*state*/, const AnimationClip& /*clip*/, float /*clipTime*/) {}
        virtual void event(const AnimationEvent& /*e*/) {}
    };

    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& controller() const { return *controller_; }

    // Parameters by name; unknown names and wrong types are ignored (false / 0 when read).
    void setFloat(const std::string& name, float v);
    void setInteger(const std::string& name, int v);
    void setBool(const std::string& name, bool v);
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    float getFloat(const std::string& name) const;
    int getInteger(const std::string& name) const;
    bool getBool(const std::string& name) const;
    bool hasParameter(const std::string& name) const { return controller_->findParameter(name) >= 0; }

    // Jumps to a state from its start (or the given normalised time); false for an unknown state.
    bool play(const std::string& state, float normalizedTime = 0.0f);
    // Back to the entry state with default parameters, as when created.
    void reset();

    void update(float dt, Listener& listener);

    int currentState() const { return current_; }
    const std::string& currentStateName() const { return controller_->states[static_cast<std::size_t>(current_)].name; }
    // Time in the state as a count of clip lengths (1.5 = one and a half plays).
    float normalizedTime() const;
    float stateTime() const { return time_; }
    float speed = 1.0f;

private:
    float lengthOf(int state) const;
    bool isTrigger(const AnimatorCondition& c) const;
    bool usesTrigger(const AnimatorTransition& t) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    bool exitTimeReached(const AnimatorTransition& t, float before, float after) const;
    void fireEvents(const AnimationClip& clip, float from, float to, bool fromStart, Listener& listener) const;
    void enter(int state, float normalizedTime);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int current_ = 0;
    float time_ = 0.0f;
    bool pendingEnter_ = true;
    int pendingExit_ = -1;
};

}  // namespace engine
