/*
 * Places the effect each frame from a remembered position and the sprite's flip state.
 */
#include "farm/RainEffectPosSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"

// The starting position is kept because mirroring the current one would switch sides every frame
// while flipped.
void RainEffectPosSet::start() { pos = transform()->localPosition(); }

void RainEffectPosSet::update() {
    const engine::SpriteRenderer* sprite = filpWith.get();
    if (sprite && sprite->flipX)
        transform()->setLocalPosition({-pos.x, pos.y, 0});
    else
        transform()->setLocalPosition(pos);
}

void RainEffectPosSet::bind(engine::TypeBuilder<RainEffectPosSet>& type) {
    type.field("filpWith", &RainEffectPosSet::filpWith).field("pos", &RainEffectPosSet::pos);
}
