/*
 * Connects a component to an AnimatorStateMachine: parameter and play calls go down to the
 * machine, and its listener callbacks come back as clip sampling, method calls on the object and
 * state behaviour hooks. awake() loads the controller named by the path, then builds the machine
 * and one behaviour list per state. Enabling registers the animator with the animation system,
 * whose update then drives advance(). Without a machine the setters do nothing and the getters
 * return false, zero or an empty string.
 */
#include "engine/animation/Animator.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"

namespace engine {

// The copy shares the controller data but gets no machine and no behaviours. Its own awake()
// builds them, so the two never share a current state or parameter values.
Animator::Animator(const Animator& other)
    : Component(other), controller(other.controller), speed(other.speed), controller_(other.controller_) {}

Animator::~Animator() = default;

void Animator::awake() {
    // A controller already set from code wins over the path. A failed load is logged and leaves
    // the animator without a machine.
    if (!controller_ && !controller.empty()) {
        controller_ = Resources::load<AnimatorController>(controller);
        if (!controller_) Log::error("animator of \"", name(), "\": no controller \"", controller, "\"");
    }
    setController(controller_);
}

void Animator::onEnable() {
    if (gameObject() && gameObject()->engine()) AnimationSystem::of(*gameObject()->engine()).add(*this);
}

void Animator::onDisable() {
    if (gameObject() && gameObject()->engine())
        if (AnimationSystem* s = AnimationSystem::find(*gameObject()->engine())) s->remove(*this);
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    behaviours_.clear();
    machine_ = controller_ ? std::make_unique<AnimatorStateMachine>(controller_) : nullptr;
    if (machine_) buildBehaviours();
}

void Animator::buildBehaviours() {
    // Sized before the early return below, because the state callbacks index this list by state
    // without a check, even when no engine was there to create behaviours.
    behaviours_.resize(controller_->states.size());
    Engine* engine = gameObject() ? gameObject()->engine() : Engine::current();
    if (!engine) return;
    for (std::size_t s = 0; s < controller_->states.size(); ++s) {
        for (const StateBehaviourData& data : controller_->states[s].behaviours) {
            const ComponentType* type = engine->registry().find(data.type);
            std::unique_ptr<Component> made = type && type->create ? type->create() : nullptr;
            auto* behaviour = dynamic_cast<StateMachineBehaviour*>(made.get());
            // The cast also fails for a registered component that is not a StateMachineBehaviour.
            // Such an entry is skipped and the rest are still built.
            if (!behaviour) {
                Log::error("animator of \"", name(), "\": state behaviour type \"", data.type, "\" is unknown");
                continue;
            }
            for (const auto& [field, value] : data.fields->items()) {
                const FieldInfo* info = type->field(field);
                std::string error;
                // A bad field is only logged; the behaviour is still kept.
                if (!info)
                    Log::error("state behaviour ", data.type, " has no field \"", field, "\"");
                else if (!info->read(*behaviour, value, FieldContext{}, error))
                    Log::error("state behaviour ", data.type, " field ", field, ": ", error);
            }
            // behaviour points at the same object, so made must let go of it once the list owns
            // it, or it would be deleted twice.
            made.release();
            behaviours_[s].emplace_back(behaviour);
        }
    }
}

void Animator::setTrigger(const std::string& n) {
    if (machine_) machine_->setTrigger(n);
}
void Animator::resetTrigger(const std::string& n) {
    if (machine_) machine_->resetTrigger(n);
}
void Animator::setBool(const std::string& n, bool v) {
    if (machine_) machine_->setBool(n, v);
}
bool Animator::getBool(const std::string& n) const { return machine_ && machine_->getBool(n); }
void Animator::setInteger(const std::string& n, int v) {
    if (machine_) machine_->setInteger(n, v);
}
int Animator::getInteger(const std::string& n) const { return machine_ ? machine_->getInteger(n) : 0; }
void Animator::setFloat(const std::string& n, float v) {
    if (machine_) machine_->setFloat(n, v);
}
float Animator::getFloat(const std::string& n) const { return machine_ ? machine_->getFloat(n) : 0.0f; }

bool Animator::play(const std::string& state, float normalizedTime) {
    // The warning also appears when there is no controller at all.
    if (!machine_ || !machine_->play(state, normalizedTime)) {
        Log::warning("animator of \"", name(), "\" has no state \"", state, "\"");
        return false;
    }
    return true;
}

std::string Animator::currentStateName() const { return machine_ ? machine_->currentStateName() : std::string(); }
float Animator::normalizedTime() const { return machine_ ? machine_->normalizedTime() : 0.0f; }

AnimatorStateInfo Animator::info(int state) const {
    AnimatorStateInfo i;
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state)];
    i.name = s.name;
    i.length = s.clip ? s.clip->length : 0.0f;
    // The machine tracks time for its current state alone. A state left by a transition is still
    // current when its exit is heard and reports its real time; one left through play() for
    // another state is not, and reports 0.
    i.normalizedTime = state == machine_->currentState() ? machine_->normalizedTime() : 0.0f;
    return i;
}

AnimatorStateInfo Animator::currentStateInfo() const {
    return machine_ ? info(machine_->currentState()) : AnimatorStateInfo{};
}

void Animator::advance(float dt) {
    if (!machine_) return;
    // Copied on each step, so a change to the public field takes effect at the next advance.
    machine_->speed = speed;
    machine_->update(dt, *this);
}

void Animator::stateEntered(int state) {
    for (auto& b : behaviours_[static_cast<std::size_t>(state)]) b->onStateEnter(*this, info(state));
}
void Animator::stateUpdated(int state) {
    for (auto& b : behaviours_[static_cast<std::size_t>(state)]) b->onStateUpdate(*this, info(state));
}
void Animator::stateExited(int state) {
    for (auto& b : behaviours_[static_cast<std::size_t>(state)]) b->onStateExit(*this, info(state));
}

void Animator::sample(int, const AnimationClip& clip, float clipTime) {
    if (gameObject()) ClipBinding::apply(*gameObject(), clip, clipTime);
}

void Animator::event(const AnimationEvent& e) {
    if (gameObject()) ClipBinding::send(*gameObject(), e);
}

void Animator::bind(TypeBuilder<Animator>& type) {
    type.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .method("setTrigger", &Animator::setTrigger)
        .method("resetTrigger", &Animator::resetTrigger);
}

}  // namespace engine
