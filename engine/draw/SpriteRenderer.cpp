/*
 * Places a sprite around its pivot and draws it through drawLocalRect() with the combined tint.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/core/Registry.h"
#include "engine/draw/QuadDrawing.h"
#include "engine/draw/RenderContext.h"
#include "engine/ui/InterfaceFields.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Vector2 s = sprite->size();
    // The pivot lands on the local origin: 200×100 pixels at 100 per unit with a centred pivot
    // give {-1, -0.5, 2, 1}.
    return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

void SpriteRenderer::draw(RenderContext& ctx, const Affine2& m, float alpha) {
    if (!sprite) return;
    Rect r = localBounds();
    Affine2 map = m;
    // Negating an axis of the map mirrors about the local origin, so the pivot stays in place on
    // screen.
    if (flipX) map.a = -map.a, map.b = -map.b;
    if (flipY) map.c = -map.c, map.d = -map.d;
    Color tint = color;
    if (material && material->hasProperty("_Color")) tint = tint * material->getColor("_Color");
    tint.a *= alpha;
    // An empty source rectangle stands for the whole texture.
    PixelRect src = sprite->isPlaceholder() ? PixelRect{} : sprite->rect;
    drawLocalRect(ctx.painter(), ctx.texture(*sprite), src, r, map, tint);
}

void SpriteRenderer::bind(TypeBuilder<SpriteRenderer>& type) {
    type.inherit(&Renderer::bind)
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("maskInteraction", &SpriteRenderer::maskInteraction);
}

}  // namespace engine
