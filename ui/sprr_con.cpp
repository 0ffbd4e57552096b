/*
 * Sets the renderer opposite to each visibility report; without a sprite nothing happens.
 */
#include "ui/sprr_con.h"

#include "engine/core/GameObject.h"

void sprr_con::onBecameVisible() {
    if (engine::SpriteRenderer* s = sprite.get()) s->setEnabled(false);
}

void sprr_con::onBecameInvisible() {
    if (engine::SpriteRenderer* s = sprite.get()) s->setEnabled(true);
}
