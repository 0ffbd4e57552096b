#pragma once
// GameObject: a named object in the loaded scene (or among the persistent objects) with a
// Transform (a RectTransform for interface objects) and an ordered list of components.
//
// Finding objects:
//   find(name) looks for an object with exactly that name (case-sensitive) among the
//   objects that are active in the hierarchy, in creation order; inactive objects are NOT
//   found, as the game probes with find() whether a panel or creature is shown. A name with
//   "/" is a path ("panel/button": a "button" child of any active "panel"; with a leading "/"
//   the first name must be a root: "/main_canvas/panel"). Transform::find(path) (descendants by path) and Transform::child(index)
//   DO reach inactive objects, which is how hidden parts of a panel are switched on.
//   findWithTag()/findGameObjectsWithTag() also see active objects only.
// Objects whose destruction is pending are still found until the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Component;
class Transform;
class Engine;

class GameObject : public Object {
public:
    // Creates an object in the current engine's active scene (a root, or under parent).
    static GameObject* create(std::string name, Transform* parent = nullptr);
    // The same with a RectTransform (interface objects).
    static GameObject* createRect(std::string name, Transform* parent = nullptr);

    static GameObject* find(std::string_view nameOrPath);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform* transform() const { return transform_; }
    Engine* engine() const { return engine_; }
    // Rises with each object made: the order of the engine's object list.
    std::uint64_t creationIndex() const { return creationIndex_; }
    // Pending destruction (still readable until the end of the frame).
    bool isBeingDestroyed() const { return destroyQueued_; }

    // Survives scene loads (applies to the root of this object's hierarchy).
    void dontDestroyOnLoad();
    bool persistent() const;

    // Adds a component; its awake() and onEnable() run before this returns when the object
    // is active.
    template <class T, class... A> T* addComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    Component* addComponent(std::unique_ptr<Component> component) { return attach(std::move(component)); }

    template <class T> T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = componentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth-first in sibling order.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        walk(includeInactive, [&](const GameObject& g) {
            found = g.getComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        walk(includeInactive, [&](const GameObject& g) {
            for (T* t : g.getComponents<T>()) out.push_back(t);
            return false;
        });
        return out;
    }
    // This object first, then its ancestors.
    template <class T> T* getComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    friend class SceneLoader;

    GameObject(Engine& engine, std::string name, bool rect);
    GameObject(Engine& engine, std::string name, std::unique_ptr<Transform> transform);
    Component* attach(std::unique_ptr<Component> component);
    // Visits this object and its descendants (pre-order) until visit returns true.
    template <class F> bool walk(bool includeInactive, F&& visit) const;
    void refreshActiveInHierarchy();
    int childObjectCount() const;
    GameObject* childObject(int index) const;
    GameObject* parentObject() const;

    Engine* engine_;
    std::uint64_t creationIndex_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyQueued_ = false;
    bool dead_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

namespace engine {

template <class F> bool GameObject::walk(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return false;
    if (visit(*this)) return true;
    for (int i = 0, n = childObjectCount(); i < n; ++i)
        if (childObject(i)->walk(includeInactive, visit)) return true;
    return false;
}

template <class T> T* GameObject::getComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parentObject())
        if (T* found = g->getComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine

#include "engine/core/Transform.h"
