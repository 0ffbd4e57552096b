#pragma once
// Component: the base of every behaviour attached to a GameObject.
//
// Callbacks, in the order the engine calls them:
//   awake()       inside the call that creates or adds the component (addComponent,
//                 Instantiate, a scene or prefab load after its fields are set). On an
//                 object that is inactive in the hierarchy it runs when the object first
//                 becomes active.
//   onEnable()    right after awake(), and whenever the component or its object is enabled again.
//   start()       once, at the beginning of the first frame in which the component is enabled
//                 and active, before its first update(): after the creating code has set its
//                 fields. Components added during a frame start in the next frame.
//   fixedUpdate() at fixed 0.02 s steps of scaled time (before update()).
//   update()      once per frame for every enabled component of an active object.
//   lateUpdate()  after every update(), the routines and the animation systems.
//   onDisable()   when the component or its object is disabled, and before onDestroy().
//   onDestroy()   when the destruction takes effect (end of the frame), for components that woke.
// plus onBecameVisible()/onBecameInvisible() (sent by the renderers through
// sendVisibility()) and onApplicationPause() (application pause and resume).
//
// Routines (C++20 coroutines, see Routine.h) run on a component: deactivating its object
// (or an ancestor) or destroying it stops them all; disabling only the component does not.
//
// A component that is constructed directly and never attached has no object: it can be used
// to call a method, but startRoutine() refuses (logs an error and returns an empty handle).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
struct MethodArg;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The object's name ("" when not attached).
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, attached and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;

    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle& handle);
    void stopAllRoutines();
    // Calls the registered method `method` of this component after `seconds` of scaled time
    // (a routine: it stops with the component like any other).
    RoutineHandle invoke(std::string method, double seconds);
    // Calls fn after `seconds` of scaled time.
    RoutineHandle invokeLater(std::function<void()> fn, double seconds);

    // Sent by renderers when this object starts or stops being seen.
    void sendVisibility(bool visible);
    // Bumped each time all routines of this component are stopped (stop, deactivation).
    std::uint32_t routineEpoch() const { return routineEpoch_; }

protected:
    // Copies carry the enabled flag and nothing of the identity (used by Instantiate).
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    virtual void onApplicationPause(bool paused) { (void)paused; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;  // onEnable ran and onDisable is owed
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool dead_ = false;
    bool updates_ = true;  // false for transforms, which take no frame callbacks
    std::uint32_t routineEpoch_ = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T> T* Component::getComponent() const { return gameObject_ ? gameObject_->getComponent<T>() : nullptr; }
template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->getComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T> std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->getComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T> T* Component::getComponentInParent() const {
    return gameObject_ ? gameObject_->getComponentInParent<T>() : nullptr;
}

}  // namespace engine
