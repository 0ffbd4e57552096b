#include "ui/SwichMode.h"

#include "engine/GameObject.h"

void SwichMode::Swich() {
    Andriod = !Andriod;
    if (engine::GameObject* a = AndroidMode.get()) a->setActive(Andriod);
    if (engine::GameObject* i = IosMode.get()) i->setActive(!Andriod);
}
