/*
 * Wraps the engine's look-ups by path, by scene name and on the main camera, so that a missing
 * object or component comes back as null or turns the step into a no-op. Callers can therefore
 * chain these helpers without checking each link.
 */
#include "creature/StageLookups.h"

#include "creature/s_elf_AI.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Text.h"
#include "ui/Easing.h"

namespace creature {

engine::GameObject* childOf(engine::GameObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void setActive(engine::GameObject* g, bool active) {
    if (g) g->setActive(active);
}

void setTextEnabled(engine::GameObject* g, bool enabled) {
    if (auto* t = g ? g->getComponent<engine::Text>() : nullptr) t->setEnabled(enabled);
}

engine::AudioSource* sceneAudio(const char* objectName) {
    engine::GameObject* g = engine::GameObject::find(objectName);
    return g ? g->getComponent<engine::AudioSource>() : nullptr;
}

engine::AudioSource* backgroundMusic() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->getComponent<engine::AudioSource>() : nullptr;
}

s_elf_AI* farmCreature() {
    engine::GameObject* g = engine::GameObject::find("s_elf");
    return g ? g->getComponent<s_elf_AI>() : nullptr;
}

// `t` must not be null here, as it is used unchecked. Each call starts from the current local
// position and scale and writes one step back, so the caller repeats it for the move to progress.
void easeTo(engine::Transform* t, const engine::Vector3& position, const engine::Vector3& scale) {
    t->setLocalPosition(ui::easeToward(t->localPosition(), position, 0.3f));
    t->setLocalScale(ui::easeToward(t->localScale(), scale, 0.3f));
}

}  // namespace creature
