/*
 * Owns the game objects, frame systems, clocks and routines and drives them one frame at a time.
 * run() and runFrame() measure the time step, step() is given it, and both ways end in frame(),
 * which goes through starts, fixed steps, updates, routines, late updates, destruction, scene
 * change and drawing in that order. Destruction has two stages: destroyNow() runs the callbacks
 * and marks things dead, and collect() frees them later. Callbacks may lengthen the lists being
 * looped over, so loops go by index, and the late collect() keeps the raw pointers in behaviours_
 * and pendingStart_ valid during a frame.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <thread>

#include "engine/core/CoreComponents.h"
#include "engine/core/FrameRate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

// Runs one callback of a component; an exception is logged and goes no further.
template <class F> void guarded(const Component& c, const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::error(what, " of \"", c.name(), "\" failed: ", ex.what());
    } catch (...) {
        Log::error(what, " of \"", c.name(), "\" failed");
    }
}

}  // namespace

Engine::Engine(EngineOptions options)
    : random_(options.seed),
      engineClock_(options.engineClock ? std::move(options.engineClock) : std::make_unique<SteadyEngineClock>()),
      deviceClock_(options.deviceClock ? std::move(options.deviceClock) : std::make_unique<SystemDeviceClock>()),
      resources_(options.assetsRoot, options.picturesRoot, options.soundsRoot) {
    // A second engine is logged, not refused, and takes over current().
    if (g_current) Log::error("a second engine was created while one exists; the newer one is now current");
    g_current = this;
    registerCoreComponents(registry_);
}

Engine::~Engine() {
    // Set first, so that an onDestroy callback below cannot start a new routine. Routines go while
    // their owners still exist, and objects are freed before the systems, which components may
    // still use as they go.
    shuttingDown_ = true;
    for (std::uint32_t i = 0; i < routines_.size(); ++i)
        if (routines_[i].alive) freeRoutine(i);
    for (GameObject* root : rootObjects()) destroyNow(root);
    collect();
    systems_.clear();
    // Cleared only if it is still this engine, so a newer one stays current when an older one
    // ends.
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::current() { return g_current; }

// ---------------------------------------------------------------- objects

GameObject* Engine::createObject(std::string name, Transform* parent, bool rect) {
    auto* g = new GameObject(*this, std::move(name), rect);
    objects_.emplace_back(g);
    if (parent) g->transform()->setParent(parent, false);
    return g;
}

GameObject* Engine::createWithTransform(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    auto* g = new GameObject(*this, std::move(name), std::move(transform));
    objects_.emplace_back(g);
    if (parent) g->transform()->setParent(parent, false);
    return g;
}

// Returns a separate list, so the caller may destroy roots while going through it. Dead objects
// still waiting for collect() are left out.
std::vector<GameObject*> Engine::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& g : objects_)
        if (!g->dead_ && !g->transform()->parent()) out.push_back(g.get());
    return out;
}

void Engine::destroy(GameObject* object, double delay) {
    if (!object || object->dead_) return;
    // The due time is in scaled time: asked at 10 with a delay of 2, it falls due at 12.
    // destroyQueued_ is not set yet, so a plain destroy() can still come first.
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<Object>(object), time_.time + delay});
        return;
    }
    // Keeps an object from being queued twice.
    if (object->destroyQueued_) return;
    object->destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::destroy(Component* component, double delay) {
    if (!component || component->dead_) return;
    // An object cannot do without its transform, so that goes only together with the whole object.
    if (dynamic_cast<Transform*>(component)) {
        Log::error("the transform of \"", component->name(), "\" cannot be destroyed alone");
        return;
    }
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<Object>(component), time_.time + delay});
        return;
    }
    if (component->destroyQueued_) return;
    component->destroyQueued_ = true;
    destroyQueue_.emplace_back(component);
}

void Engine::destroyImmediate(GameObject* object) {
    if (!object) return;
    destroyNow(object);
    // Within a frame the freeing waits for processDestroys(), because the loops in frame() are
    // still going through behaviours_, which collect() shortens.
    if (!inFrame_) collect();
}

void Engine::processDestroys() {
    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
            // The target went some other way before its time, so the entry is dropped.
            if (!d.target) return true;
            if (d.due > time_.time + 1e-9) return false;
            due.push_back(d);
            return true;
        });
        // These skip the destroyQueued_ check, so an object may be queued twice; the dead_ test in
        // destroyNow() makes the second time do nothing.
        for (auto& d : due) destroyQueue_.push_back(d.target);
    }
    // onDestroy callbacks may queue more. Each batch is swapped out so the list being read does
    // not change, and the loop goes on until nothing new was added.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (auto& ref : batch) {
            Object* o = ref.get();
            if (auto* g = dynamic_cast<GameObject*>(o))
                destroyNow(g);
            else if (auto* c = dynamic_cast<Component*>(o))
                destroyNow(c);
        }
    }
    collect();
}

void Engine::destroyNow(GameObject* object) {
    if (object->dead_) return;
    std::vector<GameObject*> subtree;
    object->walk(true, [&](const GameObject& g) {
        subtree.push_back(const_cast<GameObject*>(&g));
        return false;
    });
    // The whole subtree is marked before any callback runs, so destroy() calls on its objects are
    // ignored and startPending() starts none of its components.
    for (GameObject* g : subtree) g->destroyQueued_ = true;
    // Every onDisable in the subtree runs before the first onDestroy.
    for (GameObject* g : subtree)
        for (std::size_t i = 0; i < g->components_.size(); ++i) notifyDisabled(*g->components_[i]);
    for (GameObject* g : subtree)
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            if (c.awoken_ && !c.dead_ && c.updates_) {
                // Marked before the callback, so a destroy() of the same component from inside it
                // does nothing.
                c.dead_ = true;
                guarded(c, "onDestroy", [&] { c.onDestroy(); });
            }
        }
    object->transform()->detachFromParent();
    // Also covers components that never woke and so had no callback. Raising routineEpoch_ ends
    // the routines they own.
    for (GameObject* g : subtree) {
        g->dead_ = true;
        g->activeInHierarchy_ = false;
        for (auto& c : g->components_) {
            c->dead_ = true;
            ++c->routineEpoch_;
        }
    }
    needsCollect_ = true;
}

void Engine::destroyNow(Component* component) {
    if (component->dead_) return;
    notifyDisabled(*component);
    component->dead_ = true;
    ++component->routineEpoch_;
    if (component->awoken_) guarded(*component, "onDestroy", [&] { component->onDestroy(); });
    GameObject* g = component->gameObject_;
    auto it =
        std::find_if(g->components_.begin(), g->components_.end(), [&](const auto& c) { return c.get() == component; });
    if (it != g->components_.end()) {
        // Moved aside rather than freed: behaviours_ may still point to it, and the call may have
        // come from one of its own methods.
        removedComponents_.push_back(std::move(*it));
        g->components_.erase(it);
    }
    needsCollect_ = true;
}

void Engine::collect() {
    if (!needsCollect_) return;
    needsCollect_ = false;
    // The raw pointer lists are cleaned first, since reading dead_ needs the components still in
    // memory; only then are their owners freed.
    std::erase_if(behaviours_, [](Component* c) { return c->dead_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->dead_; });
    std::erase_if(objects_, [](const auto& g) { return g->dead_; });
    removedComponents_.clear();
}

// The first live component of a type keeps the claim; a later one gets false and its object is
// queued for destruction. Once the holder is gone its Ref is empty and the next claimant succeeds.
// Claiming again with the same component gives true.
bool Engine::claim(std::type_index type, Component* self) {
    auto it = singletons_.find(type);
    if (it != singletons_.end() && it->second && it->second.get() != self) {
        if (self->gameObject()) destroy(self->gameObject());
        return false;
    }
    singletons_[type] = Ref<Component>(self);
    if (self->gameObject()) self->gameObject()->dontDestroyOnLoad();
    return true;
}

// ---------------------------------------------------------------- lifecycle plumbing

void Engine::registerComponent(Component& c) {
    if (c.updates_) behaviours_.push_back(&c);
    // While loading() holds, the component is listed but not woken.
    if (!loading() && c.gameObject_->activeInHierarchy_) wake(c);
}

void Engine::wake(Component& c) {
    if (c.awoken_ || c.dead_) return;
    // Set before the callback, so an activation caused by awake() cannot wake the component twice.
    c.awoken_ = true;
    guarded(c, "awake", [&] { c.awake(); });
    // Checked afresh because awake() may have disabled, destroyed or deactivated what it runs on.
    if (c.enabled_ && !c.dead_ && c.gameObject_->activeInHierarchy_) notifyEnabled(c);
}

// enableNotified_ keeps onEnable and onDisable in strict turns. The first enabling also queues
// start(), which startPending() runs later; components with updates_ off get neither.
void Engine::notifyEnabled(Component& c) {
    if (c.enableNotified_ || c.dead_ || !c.updates_) return;
    c.enableNotified_ = true;
    guarded(c, "onEnable", [&] { c.onEnable(); });
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
}

void Engine::notifyDisabled(Component& c) {
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    guarded(c, "onDisable", [&] { c.onDisable(); });
}

void Engine::onHierarchyActivated(GameObject& g) {
    if (loading()) return;
    // The active state is tested at each step, as a callback may switch the object off again
    // halfway.
    for (std::size_t i = 0; i < g.components_.size() && g.activeInHierarchy_; ++i) {
        Component& c = *g.components_[i];
        if (!c.awoken_)
            wake(c);
        else if (c.enabled_)
            notifyEnabled(c);
    }
}

void Engine::onHierarchyDeactivated(GameObject& g) {
    for (std::size_t i = 0; i < g.components_.size(); ++i) {
        Component& c = *g.components_[i];
        // Routines remember the epoch they started in, so this ends them for good: one begun at
        // epoch 3 no longer counts as running at 4, even after the object is active again.
        ++c.routineEpoch_;
        notifyDisabled(c);
    }
}

// ---------------------------------------------------------------- frames

void Engine::setEngineClock(std::unique_ptr<EngineClock> clock) {
    engineClock_ = std::move(clock);
    // The new clock may count from another zero, so the next runFrame() uses kFrameSeconds instead
    // of a difference between two clocks.
    clockPrimed_ = false;
}

void Engine::step(int frames, double delta) {
    for (int i = 0; i < frames; ++i) frame(delta);
}

void Engine::runFrame() {
    double now = engineClock_->seconds();
    // A clock that runs backwards gives 0, and a long stall gives no more than kMaxDeltaSeconds.
    double delta = clockPrimed_ ? std::clamp(now - lastClockSeconds_, 0.0, kMaxDeltaSeconds) : kFrameSeconds;
    lastClockSeconds_ = now;
    clockPrimed_ = true;
    frame(delta);
}

void Engine::reseed(std::uint32_t seed) {
    random_.setSeed(seed);
    // Game code keeps times as floats (the time plus a pause): where they round depends on where
    // the clock stands, so runs that reached the seed after different waits parted a frame here
    // and there until they went separate ways.
    const double shift = std::ceil(time_.time / kSeededTimeStep) * kSeededTimeStep - time_.time;
    time_.time += shift;
    // Drops any part of a fixed step carried over, so fixed steps also begin from the same point.
    time_.fixedTime = time_.time;
    // Scaled deadlines move along with the clock, so the time left stays the same: with a shift of
    // 6, a destroy due in 2 seconds is still due in 2. Unscaled time is not moved, and neither are
    // waits on it.
    for (DelayedDestroy& d : delayedDestroys_) d.due += shift;
    for (RoutineSlot& s : routines_)
        if (s.alive && s.coroutine.promise().wait.kind == detail::WaitKind::ScaledTime)
            s.coroutine.promise().wait.time += shift;
}

void Engine::run(long long maxFrames, const std::function<bool()>& stop) {
    // Only the steady clock is paced to real time; with another clock frames follow each other
    // without sleeping. A maxFrames of 0 or less sets no limit.
    bool realTime = dynamic_cast<SteadyEngineClock*>(engineClock_.get()) != nullptr;
    auto next = std::chrono::steady_clock::now();
    for (long long n = 0; !quitRequested_ && (maxFrames <= 0 || n < maxFrames); ++n) {
        if (stop && stop()) break;
        runFrame();
        if (realTime) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(1.0 / FrameRate::target()));
            auto now = std::chrono::steady_clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else
                next = now;
        }
    }
}

void Engine::frame(double unscaledDelta) {
    inFrame_ = true;
    time_.frameCount += 1;
    time_.unscaledDeltaTime = unscaledDelta;
    // With a timeScale of 0, scaled time and the fixed steps stand still while unscaled time goes
    // on.
    time_.deltaTime = unscaledDelta * time_.timeScale;
    time_.unscaledTime += unscaledDelta;
    time_.time += time_.deltaTime;

    startPending();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->beforeUpdate();

    // Runs as many fixed steps as fit. With a step of 0.02 and time going from 0 to 0.05, two run,
    // at 0.02 and 0.04, and the remaining 0.01 counts towards the next frame. The small tolerance
    // keeps rounding from losing a step.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) {
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            Component* c = behaviours_[i];
            if (c->started_ && c->enabled_ && !c->dead_ && c->gameObject_->activeInHierarchy_)
                guarded(*c, "fixedUpdate", [&] { c->fixedUpdate(); });
        }
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedUpdate(time_.fixedDeltaTime);
        time_.inFixedStep = false;
    }

    // The count is taken beforehand, so components added during this pass are not visited in it.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        if (c->started_ && c->enabled_ && !c->dead_ && c->gameObject_->activeInHierarchy_)
            guarded(*c, "update", [&] { c->update(); });
    }
    resumeRoutines(false);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->update();

    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        if (c->started_ && c->enabled_ && !c->dead_ && c->gameObject_->activeInHierarchy_)
            guarded(*c, "lateUpdate", [&] { c->lateUpdate(); });
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->lateUpdate();

    // Only routines waiting for the end of the frame go on here, after all late updates and before
    // anything is destroyed.
    resumeRoutines(true);
    processDestroys();
    if (scenes_.processPending()) {
        // Destroys asked for while the new scene woke (a second singleton) happen now.
        processDestroys();
        for (auto& s : systems_) s->sceneLoaded();
    }
    // Frees routines whose owners have just been destroyed in this same frame, instead of at the
    // next resume pass.
    sweepRoutines();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->draw();
    inFrame_ = false;
}

void Engine::startPending() {
    // start() may enable further components; they join the end of this list and are started in the
    // same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // Cleared even when the start is skipped, so that a component disabled by now is queued
        // again at its next onEnable.
        c->startQueued_ = false;
        if (c->dead_ || c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        // An object destroyed before its first frame (a second singleton) never starts.
        if (c->gameObject_->destroyQueued_ || c->destroyQueued_) continue;
        c->started_ = true;
        guarded(*c, "start", [&] { c->start(); });
    }
    pendingStart_.clear();
}

void Engine::setApplicationPaused(bool paused) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        // Disabled components and inactive objects are told too; having woken is enough.
        if (c->awoken_ && !c->dead_) guarded(*c, "onApplicationPause", [&] { c->onApplicationPause(paused); });
    }
}

FrameSystem& Engine::addSystem(std::unique_ptr<FrameSystem> system) {
    // Systems run in the order they are added, in every phase of the frame.
    systems_.push_back(std::move(system));
    return *systems_.back();
}

void Engine::removeSystem(FrameSystem& system) {
    // The engine owns the system, so the reference passed in is dead after this.
    std::erase_if(systems_, [&](const auto& s) { return s.get() == &system; });
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::startRoutine(Component& owner, Routine routine) {
    if (shuttingDown_ || owner.dead_ || !owner.gameObject_) return {};
    if (!owner.gameObject_->activeInHierarchy_) {
        Log::error("a routine cannot start on \"", owner.name(), "\": the object is inactive");
        return {};
    }
    // From here on the slot owns the coroutine, and freeRoutine() destroys it.
    Routine::Handle h = routine.release();
    if (!h) return {};
    std::uint32_t index;
    if (!freeRoutines_.empty()) {
        index = freeRoutines_.back();
        freeRoutines_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(routines_.size());
        routines_.emplace_back();
    }
    RoutineSlot& s = routines_[index];
    s.coroutine = h;
    s.owner = Ref<Component>(&owner);
    s.epoch = owner.routineEpoch_;
    s.alive = true;
    s.running = false;
    s.stopped = false;
    ++liveRoutines_;
    // Built before resume(), which runs the routine up to its first wait. If it ends there, the
    // slot's generation rises and the returned handle already reads as not running. The reference
    // s may no longer be valid after that call.
    RoutineHandle handle{index, s.generation};
    resume(index);
    return handle;
}

// Only sets a flag, since a routine may stop itself and its frame cannot be destroyed while it
// runs. resume() or a later pass frees it.
void Engine::stopRoutine(RoutineHandle handle) {
    if (handle.slot >= routines_.size()) return;
    RoutineSlot& s = routines_[handle.slot];
    if (s.alive && s.generation == handle.generation) s.stopped = true;
}

bool Engine::routineRunning(RoutineHandle handle) const {
    if (handle.slot >= routines_.size()) return false;
    const RoutineSlot& s = routines_[handle.slot];
    // The generation tells apart routines that used the same slot: a handle with generation 2
    // fails once the slot is freed and stands at 3, even if a new routine lives there.
    if (!s.alive || s.generation != handle.generation || s.stopped) return false;
    const Component* owner = s.owner.get();
    return owner && !owner->dead_ && owner->routineEpoch_ == s.epoch;
}

// Each wait belongs to one of the two passes in a frame: EndOfFrame to the late one, all others to
// the first. w.frame is the earliest frame in which it may end.
bool Engine::ready(const detail::Wait& w, bool endOfFrame) const {
    if (w.kind == detail::WaitKind::EndOfFrame) return endOfFrame && time_.frameCount >= w.frame;
    if (endOfFrame || time_.frameCount < w.frame) return false;
    switch (w.kind) {
        case detail::WaitKind::None:
        case detail::WaitKind::Frame:
            return true;
        case detail::WaitKind::ScaledTime:
            return time_.time >= w.time - 1e-9;
        case detail::WaitKind::UnscaledTime:
            return time_.unscaledTime >= w.time - 1e-9;
        case detail::WaitKind::Condition:
            // A wait without a condition, or without an operation, counts as over.
            return !w.condition || w.condition();
        case detail::WaitKind::Operation:
            return !w.operation || w.operation->isDone();
        case detail::WaitKind::Routine:
            // Also over when the awaited routine was stopped or lost its owner, so the waiting one
            // does not hang.
            return !routineRunning(w.routine);
        case detail::WaitKind::EndOfFrame:
            break;
    }
    return false;
}

void Engine::resumeRoutines(bool endOfFrame) {
    // Slots added during this pass are left for the next one; startRoutine() has already run them
    // to their first wait.
    const std::size_t count = routines_.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        RoutineSlot& s = routines_[i];
        if (!s.alive || s.running) continue;
        if (!routineRunning(RoutineHandle{i, s.generation})) {
            freeRoutine(i);
            continue;
        }
        bool due = false;
        try {
            due = ready(s.coroutine.promise().wait, endOfFrame);
        } catch (const std::exception& ex) {
            // A condition that throws ends its own routine only, and the pass goes on.
            Log::error("a routine's wait condition failed: ", ex.what());
            freeRoutine(i);
            continue;
        }
        if (due) resume(i);
    }
}

void Engine::sweepRoutines() {
    for (std::uint32_t i = 0; i < routines_.size(); ++i)
        if (routines_[i].alive && !routines_[i].running && !routineRunning(RoutineHandle{i, routines_[i].generation}))
            freeRoutine(i);
}

void Engine::resume(std::uint32_t index) {
    Routine::Handle h = routines_[index].coroutine;
    routines_[index].running = true;
    // The old wait is cleared so it cannot be tested again; the routine sets a new one when it
    // next pauses.
    h.promise().wait = {};
    h.resume();
    RoutineSlot& s = routines_[index];  // the vector may have grown meanwhile
    s.running = false;
    if (h.done() || s.stopped) freeRoutine(index);
}

void Engine::freeRoutine(std::uint32_t index) {
    RoutineSlot& s = routines_[index];
    if (!s.alive) return;
    Routine::Handle h = s.coroutine;
    s.coroutine = nullptr;
    s.alive = false;
    s.owner.reset();
    ++s.generation;
    freeRoutines_.push_back(index);
    --liveRoutines_;
    // Destroyed last, when the slot is already free: destructors of the routine's locals may call
    // the engine, which can then reuse the slot or grow the list.
    h.destroy();
}

}  // namespace engine
