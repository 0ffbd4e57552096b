/*
 * Keeps both ends of a shake moving with a followed object: start measures the offsets once, and
 * update rewrites the ends from them each frame.
 */
#include "shell/teachPosSetHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "ui/shakeAni.h"

void teachPosSetHand::start() {
    engine::GameObject* followed = OPos.get();
    shakeAni* shake = shakeAni_.get();
    if (!followed || !shake) return;
    const engine::Vector3 own = transform()->localPosition();
    AddPos = followed->transform()->localPosition() - own;
    shpos1 = shake->LeftPos - own;
    shpos2 = shake->RightPos - own;
}

void teachPosSetHand::update() {
    engine::GameObject* followed = OPos.get();
    shakeAni* shake = shakeAni_.get();
    if (!followed || !shake) return;
    // The base is the hand's own start position shifted by the object's movement. With the hand at
    // x 10, the object at 30 and the left end at 4, AddPos is 20 and shpos1 is -6; the object at
    // 50 gives base 30 and LeftPos 24.
    const engine::Vector3 base = followed->transform()->localPosition() - AddPos;
    shake->LeftPos = base + shpos1;
    shake->RightPos = base + shpos2;
}

void teachPosSetHand::bind(engine::TypeBuilder<teachPosSetHand>& type) {
    type.field("OPos", &teachPosSetHand::OPos)
        .field("AddPos", &teachPosSetHand::AddPos)
        .field("shpos1", &teachPosSetHand::shpos1)
        .field("shpos2", &teachPosSetHand::shpos2)
        .field("shakeAni", &teachPosSetHand::shakeAni_);
}
