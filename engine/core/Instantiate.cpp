/*
 * Makes clones from prefabs and from live objects. Each overload builds through a SceneLoader,
 * renames and, where needed, places the new root, and only then calls finish(), so that step meets
 * the clone with its final name and position. Without a current engine the result is nullptr.
 */
#include "engine/core/Instantiate.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

void place(GameObject* g, Vector3 position, Quaternion rotation) {
    if (!g) return;
    g->transform()->setPosition(position);
    g->transform()->setRotation(rotation);
}

}  // namespace

GameObject* instantiate(const Prefab& prefab, Transform* parent) {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    SceneLoader loader(*e);
    if (!loader.buildPrefab(prefab, parent)) {
        Log::error("\"", prefab.path, "\" not created: ", loader.error().describe());
        return nullptr;
    }
    // roots() is read only after a successful build; a failed one is logged and gives nullptr.
    GameObject* g = loader.roots().front();
    g->setName(g->name() + "(Clone)");
    loader.finish();
    return g;
}

GameObject* instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    SceneLoader loader(*e);
    if (!loader.buildPrefab(prefab, parent)) {
        Log::error("\"", prefab.path, "\" not created: ", loader.error().describe());
        return nullptr;
    }
    GameObject* g = loader.roots().front();
    g->setName(g->name() + "(Clone)");
    // Replaces whatever placement the prefab brought.
    place(g, position, rotation);
    loader.finish();
    return g;
}

GameObject* instantiate(const GameObject& original, Transform* parent) {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    SceneLoader loader(*e);
    GameObject* g = loader.buildCopy(original, parent);
    // Built from the original's name, so a clone of "Orc(Clone)" is called "Orc(Clone)(Clone)".
    g->setName(original.name() + "(Clone)");
    // Without a parent the copy stands where the original stands in the world.
    if (!parent) place(g, original.transform()->position(), original.transform()->rotation());
    loader.finish();
    return g;
}

GameObject* instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    SceneLoader loader(*e);
    GameObject* g = loader.buildCopy(original, parent);
    g->setName(original.name() + "(Clone)");
    // Applies with a parent too, unlike the overload above, which then leaves the placement as
    // buildCopy() made it.
    place(g, position, rotation);
    loader.finish();
    return g;
}

}  // namespace engine
