#include "ui/FollowEffecct.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"

void FollowEffecct::start() { engine::destroy(gameObject(), 15); }

void FollowEffecct::update() {
    if (engine::GameObject* t = Target.get()) transform()->setPosition(t->transform()->position());
}

void FollowEffecct::bind(engine::TypeBuilder<FollowEffecct>& type) { type.field("Target", &FollowEffecct::Target); }
