/*
 * Flips one flag and shows one of two objects while hiding the other. Nothing is applied before
 * the first call, so Andriod has to match the scene's initial state: starting from false, the
 * first call shows AndroidMode.
 */
#include "ui/SwichMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void SwichMode::Swich() {
    Andriod = !Andriod;
    if (engine::GameObject* a = AndroidMode.get()) a->setActive(Andriod);
    if (engine::GameObject* i = IosMode.get()) i->setActive(!Andriod);
}

void SwichMode::bind(engine::TypeBuilder<SwichMode>& type) {
    type.field("IosMode", &SwichMode::IosMode)
        .field("AndroidMode", &SwichMode::AndroidMode)
        .field("Andriod", &SwichMode::Andriod)
        .method("Swich", &SwichMode::Swich);
}
