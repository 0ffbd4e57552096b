/*
 * Stops game time when the tutorial first opens and steps through its pages by index; after the
 * last one the object deactivates itself, and onDisable sets the clock going again.
 */
#include "minigames/RunRun3_TeachObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace RunRun3 {

void TeachObj::onEnable() {
    // shown_ is never reset, so enabling the object again does not stop the clock a second time.
    if (shown_) return;
    shown_ = true;
    stopped_ = true;
    engine::Time::setTimeScale(0);
}

void TeachObj::onDisable() {
    if (!stopped_) return;
    stopped_ = false;
    engine::Time::setTimeScale(1);
}

void TeachObj::Click(engine::GameObject* page) {
    if (page) page->setActive(false);
    // With Step at 0 the first click opens entry 1; nothing here activates entry 0.
    Step += 1;
    if (Step < static_cast<int>(gameObjects.size())) {
        if (engine::GameObject* next = gameObjects[static_cast<std::size_t>(Step)].get()) next->setActive(true);
        return;
    }
    gameObject()->setActive(false);
}

void TeachObj::ClickPage(const std::string& page) {
    engine::Transform* t = transform()->find(page);
    Click(t ? t->gameObject() : nullptr);
}

void TeachObj::bind(engine::TypeBuilder<TeachObj>& type) {
    type.field("gameObjects", &TeachObj::gameObjects).method("Click", &TeachObj::ClickPage);
}

}  // namespace RunRun3
