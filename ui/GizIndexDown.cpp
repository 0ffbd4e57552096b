#include "ui/GizIndexDown.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

void GizIndexDown::start() {
    if (engine::SceneManager::activeName() == "NuTribe") gameObject()->setActive(false);
}
