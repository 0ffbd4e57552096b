/*
 * Swaps between two assigned pictures on press and release; both handlers are bound by name and do
 * nothing without a renderer.
 */
#include "farm/Sickle_Sprite.h"

#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"

void Sickle_Sprite::TouchDown() {
    if (engine::SpriteRenderer* r = Renderer.get()) r->sprite = SickleNull;
}

void Sickle_Sprite::TouchUp() {
    // Restores the assigned picture, not whatever was shown before.
    if (engine::SpriteRenderer* r = Renderer.get()) r->sprite = Sickle;
}

void Sickle_Sprite::bind(engine::TypeBuilder<Sickle_Sprite>& type) {
    type.field("Sickle", &Sickle_Sprite::Sickle)
        .field("SickleNull", &Sickle_Sprite::SickleNull)
        .field("Renderer", &Sickle_Sprite::Renderer)
        .method("TouchDown", &Sickle_Sprite::TouchDown)
        .method("TouchUp", &Sickle_Sprite::TouchUp);
}
