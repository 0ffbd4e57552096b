/*
 * Holds back the next scene on two checks, the platform and the expansion file's path: start
 * decides once, and if it has to wait, update repeats the check every frame. Frichobb only asks
 * for the fetch; its result is noticed by that polling.
 */
#include "shell/ForObbSplit.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "platform/services/Services.h"
#include "ui/button_ani_public.h"

bool ForObbSplit::onAndroid() const {
    return platform::Services::current().device.platformKind() == platform::PlatformKind::Android;
}

bool ForObbSplit::expansionPresent() const { return !platform::Services::current().expansion.mainPath().empty(); }

void ForObbSplit::start() {
    if (onAndroid() && !expansionPresent()) {
        if (Message) {
            if (auto* button = Message->getComponent<button_ani_public>()) button->touch = false;
        }
        return;
    }
    ObbOk = true;
    engine::SceneManager::loadScene("Opening");
}

void ForObbSplit::update() {
    // ObbOk keeps the load from being requested again in frames that still run after start or an
    // earlier update asked for it.
    if (!onAndroid() || ObbOk || !expansionPresent()) return;
    ObbOk = true;
    engine::SceneManager::loadScene("Opening");
}

void ForObbSplit::Frichobb() { platform::Services::current().expansion.fetch(); }

void ForObbSplit::bind(engine::TypeBuilder<ForObbSplit>& type) {
    type.field("ObbOk", &ForObbSplit::ObbOk)
        .field("Message", &ForObbSplit::Message)
        .method("Frichobb", &ForObbSplit::Frichobb);
}
