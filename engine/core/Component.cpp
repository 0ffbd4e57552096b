/*
 * Implements the parts of a component that depend on its object and engine. Enabling changes a
 * flag and notifies the engine only when the object can feel it, while delayed calls are
 * coroutines that wait and then act, started through startRoutine().
 */
#include "engine/core/Component.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

const std::string& emptyName() {
    // Static, so the reference handed out by name() stays valid.
    static const std::string none;
    return none;
}

// The method name is taken by value, so the coroutine keeps its own copy across the wait. It is
// looked up only afterwards, and nothing is called if no engine is current by then.
Routine callLater(Component* self, std::string method, double seconds) {
    co_await waitSeconds(seconds);
    if (Engine* e = Engine::current()) e->registry().call(*self, method);
}

Routine runLater(std::function<void()> fn, double seconds) {
    co_await waitSeconds(seconds);
    fn();
}

}  // namespace

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : emptyName(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before awake() or on an inactive object only the flag changes.
    if (!gameObject_ || !awoken_ || dead_ || !gameObject_->activeInHierarchy()) return;
    if (on)
        gameObject_->engine()->notifyEnabled(*this);
    else
        gameObject_->engine()->notifyDisabled(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && !dead_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!gameObject_) {
        Log::error("a routine cannot start on a component that is not attached to an object");
        return {};
    }
    return gameObject_->engine()->startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle& handle) {
    if (gameObject_) gameObject_->engine()->stopRoutine(handle);
    handle = {};
}

// Cancels nothing itself; it only moves the epoch on.
void Component::stopAllRoutines() { ++routineEpoch_; }

RoutineHandle Component::invoke(std::string method, double seconds) {
    return startRoutine(callLater(this, std::move(method), seconds));
}

RoutineHandle Component::invokeLater(std::function<void()> fn, double seconds) {
    return startRoutine(runLater(std::move(fn), seconds));
}

void Component::sendVisibility(bool visible) {
    if (visible)
        onBecameVisible();
    else
        onBecameInvisible();
}

}  // namespace engine
