/*
 * Copies the label's world position once, in awake, so later moves of the label are not followed.
 */
#include "creature/EXEpos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

void EXEpos::awake() {
    Exe = engine::GameObject::find("Exe%");
    if (engine::GameObject* label = Exe.get()) transform()->setPosition(label->transform()->position());
}

void EXEpos::bind(engine::TypeBuilder<EXEpos>& type) { type.field("Exe", &EXEpos::Exe); }
