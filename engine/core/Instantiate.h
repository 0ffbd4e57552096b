#pragma once
// Instantiate: a copy of a template, named "<name>(Clone)". The template is a loaded prefab
// (Resources::load<Prefab>) or any live object; the copy takes the template's field values
// (handles inside the copied hierarchy point at the copies), a copy of an inactive object
// stays inactive, and its components' awake() runs before the call returns.
//   instantiate(t)                     a new root: a live original's world placement, a
//                                      prefab's own placement
//   instantiate(t, parent)             under parent, keeping the template's local placement
//   instantiate(t, position, rotation) world placement (optionally under parent)
// nullptr (with the error logged) when the prefab's data does not load.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

GameObject* instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Copies the component's object and returns the matching component of the copy.
template <class T>
requires std::is_base_of_v<Component, T> T* instantiate(const T& component, Transform* parent = nullptr) {
    const GameObject* g = component.gameObject();
    if (!g) return nullptr;
    std::size_t index = 0;
    while (index < g->components().size() && g->components()[index].get() != &component) ++index;
    GameObject* copy = instantiate(*g, parent);
    if (!copy || index >= copy->components().size()) return nullptr;
    return dynamic_cast<T*>(copy->components()[index].get());
}

}  // namespace engine
