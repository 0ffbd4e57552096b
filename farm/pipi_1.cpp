/*
 * Copies one sprite's flip to another and rebuilds the local position every frame from the one
 * saved at start, so other moves of this object do not last.
 */
#include "farm/pipi_1.h"

#include "engine/core/Registry.h"

void pipi_1::start() {
    if (!NotUseSprite) sprite = getComponent<engine::SpriteRenderer>();
    GetVector = transform()->localPosition();
}

void pipi_1::update() {
    engine::SpriteRenderer* own = sprite.get();
    engine::SpriteRenderer* followed = FlipWith.get();
    if (!NotUseSprite && own && followed) own->flipX = followed->flipX;
    // An x of 30 saved at start becomes -30 while the watched sprite is flipped.
    const engine::SpriteRenderer* watched = NotUseSprite ? followed : own;
    if (watched && watched->flipX)
        transform()->setLocalPosition({-GetVector.x, GetVector.y, 0});
    else
        transform()->setLocalPosition(GetVector);
}

void pipi_1::bind(engine::TypeBuilder<pipi_1>& type) {
    type.field("FlipWith", &pipi_1::FlipWith)
        .field("sprite", &pipi_1::sprite)
        .field("GetVector", &pipi_1::GetVector)
        .field("NotUseSprite", &pipi_1::NotUseSprite);
}
