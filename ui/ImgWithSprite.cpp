/*
 * Copies the sprite renderer's enabled flag to the image on every update; if either reference is
 * empty, the image keeps its state.
 */
#include "ui/ImgWithSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void ImgWithSprite::update() {
    engine::Image* img = Image.get();
    engine::SpriteRenderer* s = sprite.get();
    if (img && s) img->setEnabled(s->enabled());
}

void ImgWithSprite::bind(engine::TypeBuilder<ImgWithSprite>& type) { type.field("sprite", &ImgWithSprite::sprite); }
