/*
 * Makes objects, looks them up and keeps their active state and component list. Creation and
 * lookup go through the current engine, which holds the object list, while an object's own changes
 * are reported to the engine it was made with. An object's effective state is its own switch
 * combined with its parent's effective state; it is cached per object and pushed down the tree by
 * refreshActiveInHierarchy().
 */
#include "engine/core/GameObject.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

namespace engine {

namespace {
std::uint64_t nextCreationIndex = 0;
}  // namespace

GameObject::GameObject(Engine& engine, std::string name, bool rect)
    : GameObject(engine, std::move(name),
                 rect ? std::unique_ptr<Transform>(std::make_unique<RectTransform>()) : std::make_unique<Transform>()) {
}

// The transform is wired by hand instead of through attach(): it becomes component 0, is marked
// awoken at once and is not passed to registerComponent() here.
GameObject::GameObject(Engine& engine, std::string name, std::unique_ptr<Transform> t)
    : engine_(&engine), creationIndex_(nextCreationIndex++), name_(std::move(name)) {
    transform_ = t.get();
    transform_->gameObject_ = this;
    transform_->awoken_ = true;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name, Transform* parent) {
    Engine* e = Engine::current();
    if (!e) {
        Log::error("GameObject::create(\"", name, "\") without an engine");
        return nullptr;
    }
    return e->createObject(std::move(name), parent, false);
}

GameObject* GameObject::createRect(std::string name, Transform* parent) {
    Engine* e = Engine::current();
    if (!e) {
        Log::error("GameObject::createRect(\"", name, "\") without an engine");
        return nullptr;
    }
    return e->createObject(std::move(name), parent, true);
}

GameObject* GameObject::find(std::string_view nameOrPath) {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    auto slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    // For "/main_canvas/panel", first is "main_canvas" and rest is "panel". An object that matches
    // first but lacks the rest does not end the search; the next of that name is tried.
    for (const auto& g : e->objects()) {
        if (g->dead_ || !g->activeInHierarchy_ || g->name_ != first) continue;
        if (fromRoot && g->transform_->parent()) continue;
        if (rest.empty()) return g.get();
        // Transform::find() also reaches inactive objects, so the state of its result has to be
        // checked.
        if (Transform* t = g->transform_->find(rest); t && t->gameObject()->activeInHierarchy_) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    for (const auto& g : e->objects())
        if (!g->dead_ && g->activeInHierarchy_ && g->tag_ == tag) return g.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    if (Engine* e = Engine::current())
        for (const auto& g : e->objects())
            if (!g->dead_ && g->activeInHierarchy_ && g->tag_ == tag) out.push_back(g.get());
    return out;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active || dead_) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    Transform* parent = transform_->parent();
    bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    // Descendants take their state from this one, so while it is unchanged they need no visit.
    if (now == activeInHierarchy_) return;
    // Stored before the callbacks, so that they and the children below read the new state.
    activeInHierarchy_ = now;
    if (now)
        engine_->onHierarchyActivated(*this);
    else
        engine_->onHierarchyDeactivated(*this);
    // Callbacks may rearrange the hierarchy; walk a snapshot.
    std::vector<Transform*> children = transform_->children();
    // A child that a callback moved to another parent is skipped.
    for (Transform* child : children)
        if (child->parent() == transform_) child->gameObject()->refreshActiveInHierarchy();
}

// The flag sits on the root, so an object moved under another root takes that root's answer.
void GameObject::dontDestroyOnLoad() { transform_->root()->gameObject()->persistent_ = true; }

bool GameObject::persistent() const { return transform_->root()->gameObject()->persistent_; }

Component* GameObject::attach(std::unique_ptr<Component> component) {
    if (!component || dead_) return nullptr;
    Component* raw = component.get();
    raw->gameObject_ = this;
    // Owned and linked to its object before it is registered, so code that runs there can already
    // find it. raw stays valid as the vector grows, since only the owning pointers move.
    components_.push_back(std::move(component));
    engine_->registerComponent(*raw);
    return raw;
}

// Out of line, as the header's templates walk the tree through these while Transform is only
// declared there.
int GameObject::childObjectCount() const { return transform_->childCount(); }
GameObject* GameObject::childObject(int index) const { return transform_->child(index)->gameObject(); }
GameObject* GameObject::parentObject() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

}  // namespace engine
