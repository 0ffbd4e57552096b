#include "ui/TextLinkSprite.h"

#include "engine/GameObject.h"

void TextLinkSprite::update() {
    engine::Text* t = text.get();
    engine::SpriteRenderer* s = sprite.get();
    if (t && s) t->setEnabled(s->enabled());
}
