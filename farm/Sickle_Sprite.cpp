#include "farm/Sickle_Sprite.h"

void Sickle_Sprite::TouchDown() {
    if (engine::SpriteRenderer* r = Renderer.get()) r->sprite = SickleNull;
}

void Sickle_Sprite::TouchUp() {
    if (engine::SpriteRenderer* r = Renderer.get()) r->sprite = Sickle;
}
