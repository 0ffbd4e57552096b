/*
 * Copies the sprite's enabled flag to the text on each update, overwriting any direct change to
 * the text's own flag.
 */
#include "ui/TextLinkSprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void TextLinkSprite::update() {
    engine::Text* t = text.get();
    engine::SpriteRenderer* s = sprite.get();
    if (t && s) t->setEnabled(s->enabled());
}

void TextLinkSprite::bind(engine::TypeBuilder<TextLinkSprite>& type) { type.field("sprite", &TextLinkSprite::sprite); }
