#include "ui/ImgWithSprite.h"

#include "engine/GameObject.h"

void ImgWithSprite::update() {
    engine::Image* img = Image.get();
    engine::SpriteRenderer* s = sprite.get();
    if (img && s) img->setEnabled(s->enabled());
}
