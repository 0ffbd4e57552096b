/*
 * Copies the target's position once, so later moves aren't followed. A target set beforehand wins
 * over the lookup; with none, the object stays put.
 */
#include "ui/set_pos_public.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void set_pos_public::start() {
    if (!target) target = engine::GameObject::find("notian_dry");
    if (engine::GameObject* t = target.get()) transform()->setPosition(t->transform()->position() + local_pos);
}

void set_pos_public::bind(engine::TypeBuilder<set_pos_public>& type) {
    type.field("local_pos", &set_pos_public::local_pos).field("target", &set_pos_public::target);
}
