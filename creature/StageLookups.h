#pragma once
// The creature stage's look-ups of scene objects and small steps on them, each safe on a
// missing object.
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine
class s_elf_AI;

namespace creature {

// The object at `path` below `root`; null when either is missing.
engine::GameObject* childOf(engine::GameObject* root, const char* path);
template <class T> T* componentOf(engine::GameObject* root, const char* path) {
    engine::GameObject* g = childOf(root, path);
    return g ? g->getComponent<T>() : nullptr;
}
void setActive(engine::GameObject* g, bool active);
// Shows or hides the text on `g`.
void setTextEnabled(engine::GameObject* g, bool enabled);
// The audio source on the scene object of that name.
engine::AudioSource* sceneAudio(const char* objectName);
// The background music on the main camera.
engine::AudioSource* backgroundMusic();
// The farm creature "s_elf".
s_elf_AI* farmCreature();
// One step of the stage's eased moves towards a place and scale.
void easeTo(engine::Transform* t, const engine::Vector3& position, const engine::Vector3& scale);

}  // namespace creature
