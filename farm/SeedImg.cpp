/*
 * Moves the parent frame, not the image itself, toward one of two positions chosen by the tray's
 * animator; without that animator the choice is NPos_.
 */
#include "farm/SeedImg.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

void SeedImg::start() {
    if (ani) return;
    if (engine::GameObject* tray = engine::GameObject::find("sickle_club"))
        ani = tray->getComponent<engine::Animator>();
}

void SeedImg::update() {
    engine::Transform* frame = transform()->parent();
    if (!frame) return;
    const engine::Animator* tray = ani.get();
    const engine::Vector3 target = tray && tray->getBool("go") ? OPos_ : NPos_;
    const engine::Vector3 p = frame->localPosition();
    // From 0 toward 10 the frame reaches 3, then 5.1: each step covers 0.3 of what remains.
    frame->setLocalPosition(p + (target - p) * 0.3f);
}

void SeedImg::bind(engine::TypeBuilder<SeedImg>& type) {
    type.field("OPos", &SeedImg::OPos_).field("NPos", &SeedImg::NPos_).field("ani", &SeedImg::ani);
}
