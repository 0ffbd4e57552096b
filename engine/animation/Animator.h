#pragma once
// Animator: plays the states of a controller (AnimatorController) on its object. The
// animation system advances it once per frame by scaled time, after the components'
// updates and routines: the current state's clip is sampled onto the object and its
// children, the clip's events call methods by name on the object's components (on the
// frame the event's time is reached), state behaviours hear enter / update / exit, and
// at most one transition is taken.
//
// Fields from data: "controller" (a resource path, see AnimatorController), "speed".
// A disabled animator (or one on an inactive object) holds its state and time.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorStateMachine.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

template <class T> class TypeBuilder;

class Animator : public Component, private AnimatorStateMachine::Listener {
public:
    static void bind(TypeBuilder<Animator>& type);

    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    std::string controller;
    float speed = 1;

    // Replaces the controller (from code or a test); the entry state starts on the next update.
    void setController(std::shared_ptr<const AnimatorController> controller);
    bool hasController() const { return machine_ != nullptr; }

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;

    // Plays a state from its start (or a normalised time); false for an unknown state.
    bool play(const std::string& state, float normalizedTime = 0);
    // "" without a controller.
    std::string currentStateName() const;
    bool isInState(const std::string& state) const { return currentStateName() == state; }
    float normalizedTime() const;
    AnimatorStateInfo currentStateInfo() const;

    // One animation step of dt scaled seconds (the animation system calls it every frame).
    void advance(float dt);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void stateEntered(int state) override;
    void stateUpdated(int state) override;
    void stateExited(int state) override;
    void sample(int state, const AnimationClip& clip, float clipTime) override;
    void event(const AnimationEvent& e) override;
    AnimatorStateInfo info(int state) const;
    void buildBehaviours();

    std::shared_ptr<const AnimatorController> controller_;
    std::unique_ptr<AnimatorStateMachine> machine_;
    // Per state; detached components owned by this animator.
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
};

}  // namespace engine
