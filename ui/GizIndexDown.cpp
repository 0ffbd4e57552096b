/*
 * The scene name is compared only in start(), not again on later frames.
 */
#include "ui/GizIndexDown.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void GizIndexDown::start() {
    if (engine::SceneManager::activeName() == "NuTribe") gameObject()->setActive(false);
}
