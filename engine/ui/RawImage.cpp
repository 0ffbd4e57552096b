/*
 * Turns uvRect into a source rectangle in pixels and draws that part of the texture over the
 * object's local rectangle.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/draw/QuadDrawing.h"
#include "engine/draw/RenderContext.h"
#include "engine/ui/InterfaceFields.h"

namespace engine {

void RawImage::drawGraphic(RenderContext& ctx, const Affine2& m, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    TextureId t = texture ? ctx.texture(*texture) : noTexture;
    PixelRect src;
    if (t != noTexture) {
        PixelSize ts = ctx.painter().textureSize(t);
        auto px = [](float f, int n) { return static_cast<int>(std::lround(f * static_cast<float>(n))); };
        // uvRect counts from the bottom and src from the top, hence 1 - yMax: on a texture 100
        // pixels high, y 0.25 with height 0.5 gives yMax 0.75 and src.y 25.
        src = {px(uvRect.x, ts.w), px(1 - uvRect.yMax(), ts.h), px(uvRect.width, ts.w), px(uvRect.height, ts.h)};
        if (src.w <= 0 || src.h <= 0) return;
    }
    drawLocalRect(ctx.painter(), t, src, rt->rect(), m, drawColor(alpha));
}

void RawImage::bind(TypeBuilder<RawImage>& type) {
    type.inherit(&Graphic::bind).field("texture", &RawImage::texture).field("uvRect", &RawImage::uvRect);
}

}  // namespace engine
