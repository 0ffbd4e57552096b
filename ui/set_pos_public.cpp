#include "ui/set_pos_public.h"

#include "engine/GameObject.h"

void set_pos_public::start() {
    if (!target) target = engine::GameObject::find("notian_dry");
    if (engine::GameObject* t = target.get()) transform()->setPosition(t->transform()->position() + local_pos);
}
