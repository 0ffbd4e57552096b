/*
 * Draws a number from 0 to 100 at start and turns it through ForDraw into a weighted index into
 * the sprite list.
 */
#include "minigames/RunRun3_RandomSprite.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/InterfaceFields.h"

namespace RunRun3 {

int RandomSprite::ForDraw(int r) {
    if (r <= 70) return 0;
    if (r <= 80) return 1;
    if (r <= 90) return 2;
    if (r <= 95) return 3;
    return 4;
}

void RandomSprite::start() {
    auto* renderer = getComponent<engine::SpriteRenderer>();
    engine::Random& random = engine::Random::shared();
    if (!renderer || sprites.empty()) return;
    // An even pick over the whole list comes first, so a list of fewer than five still yields a
    // look when the weighted index falls past its end.
    renderer->sprite = sprites[static_cast<std::size_t>(random.range(0, static_cast<int>(sprites.size())))];
    const auto pick = static_cast<std::size_t>(ForDraw(random.rangeInclusive(0, 100)));
    if (pick < sprites.size()) renderer->sprite = sprites[pick];
}

void RandomSprite::bind(engine::TypeBuilder<RandomSprite>& type) { type.field("sprites", &RandomSprite::sprites); }

}  // namespace RunRun3
