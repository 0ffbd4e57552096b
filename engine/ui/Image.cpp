/*
 * Draws a sprite or a flat colour into the rectangle, whole or in part. drawGraphic first fits the
 * rectangle to the sprite's aspect if asked, then takes one of three paths: the full rectangle, a
 * rectangle cut along one axis together with its texture source, or a polygon fan for the radial
 * fills. The fan's outer points come from boundary, which puts them on the rectangle's edge.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/draw/QuadDrawing.h"
#include "engine/draw/RenderContext.h"
#include "engine/ui/InterfaceFields.h"

namespace engine {

namespace {

// The point where a ray from `c` at `angle` (radians, counter-clockwise from +x) leaves `r`.
Vector2 boundary(const Rect& r, Vector2 c, float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    // Every side the ray heads towards gives a distance, and the nearest wins. The thresholds skip
    // components that are zero but for rounding: at pi / 2 the cosine is a tiny negative float,
    // and from a left corner the zero distance to the left side would otherwise pull t down to 0.
    float t = 1e30f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::setNativeSize() {
    RectTransform* r = rectTransform();
    if (!r || !sprite) return;
    // With both anchors at one point the size delta is the whole size, not an addition to a
    // stretched span.
    r->setAnchorMax(r->anchorMin());
    r->setSizeDelta({static_cast<float>(sprite->rect.w), static_cast<float>(sprite->rect.h)});
}

void Image::drawGraphic(RenderContext& ctx, const Affine2& m, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color tint = drawColor(alpha);
    TextureId texture = sprite ? ctx.texture(*sprite) : noTexture;
    PixelRect src = sprite ? sprite->rect : PixelRect{};
    if (sprite && sprite->isPlaceholder()) src = {};

    if (preserveAspect && sprite && sprite->rect.w > 0 && sprite->rect.h > 0) {
        float aspect = static_cast<float>(sprite->rect.w) / static_cast<float>(sprite->rect.h);
        // The rectangle is wider than the sprite, so the height stays and the width shrinks around
        // the middle: a square sprite in 200 by 100 draws 100 wide, moved right by 50.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }
    // A full fill needs no cutting, whatever the method.
    if (type != Type::Filled || fillAmount >= 1) {
        drawLocalRect(ctx.painter(), texture, src, r, m, tint);
        return;
    }
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        PixelSize ts = ctx.painter().textureSize(texture);
        // An empty source stands for the whole texture, and needs real sizes before it can be cut.
        PixelRect s = src.w > 0 ? src : PixelRect{0, 0, ts.w, ts.h};
        Rect part = r;
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * amount;
            // The source is cut to whole pixels while the rectangle is cut exactly: a sprite 10
            // pixels wide at 0.25 keeps 3 columns, as 2.5 rounds up.
            int sw = static_cast<int>(std::lround(static_cast<float>(s.w) * amount));
            // Filling from the right keeps the right-hand end of both the rectangle and the
            // source, so the picture stays in place as the amount changes.
            if (fillOrigin == 1) {
                part.x = r.xMax() - part.width;
                s.x += s.w - sw;
            }
            s.w = sw;
        } else {
            part.height = r.height * amount;
            int sh = static_cast<int>(std::lround(static_cast<float>(s.h) * amount));
            if (fillOrigin == 1)
                part.y = r.yMax() - part.height;
            else
                s.y += s.h - sh;  // texture rows run top-down
            s.h = sh;
        }
        // With a texture, a fill that rounds to no pixels must stop here, since an empty source
        // would mean the whole texture. A flat colour has no pixels to cut and still draws.
        if (texture == noTexture)
            s = {};
        else if (s.w <= 0 || s.h <= 0)
            return;
        drawLocalRect(ctx.painter(), texture, s, part, m, tint);
        return;
    }
    // Radial: a fan from the centre (or the origin corner or edge) sweeping the amount.
    constexpr float pi = std::numbers::pi_v<float>;
    Vector2 centre = r.center();
    float start = 0, span = 2 * pi;
    // The origin indexes the four-entry tables below, so values from data are held to 0 to 3.
    int o = std::clamp(fillOrigin, 0, 3);
    if (fillMethod == FillMethod::Radial360) {
        static constexpr float starts[4] = {-pi / 2, 0, pi / 2, pi};
        start = starts[o];
    } else if (fillMethod == FillMethod::Radial180) {
        static constexpr Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float starts[4] = {pi, pi / 2, 0, -pi / 2};
        centre = {r.x + r.width * edges[o].x, r.y + r.height * edges[o].y};
        start = starts[o];
        span = pi;
    } else {
        static constexpr Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float starts[4] = {pi / 2, 0, -pi / 2, pi};
        centre = {r.x + r.width * corners[o].x, r.y + r.height * corners[o].y};
        start = starts[o];
        span = pi / 2;
    }
    // Clockwise sweeps run from the start angle downward; counter-clockwise ones upward,
    // from the other end of the span for the corner and edge fills.
    float sweep = span * amount;
    float dir = fillClockwise ? -1.0f : 1.0f;
    // For the bottom-left corner, clockwise starts at pi / 2 (straight up) and falls towards 0;
    // counter-clockwise starts at pi / 2 - pi / 2 = 0 and rises.
    float from = fillClockwise || fillMethod == FillMethod::Radial360 ? start : start - span;
    std::vector<Vector2> points{centre};
    // One segment for each 5 degrees or part of them. The minimum of two edge points gives a
    // triangle with the centre and keeps steps - 1 from being zero.
    int steps = std::max(2, static_cast<int>(std::ceil(sweep / (pi / 36))) + 1);
    for (int i = 0; i < steps; ++i) {
        float a = from + dir * sweep * static_cast<float>(i) / static_cast<float>(steps - 1);
        points.push_back(boundary(r, centre, a));
    }
    drawLocalPolygon(ctx.painter(), texture, src, r, points.data(), static_cast<int>(points.size()), m, tint);
}

void Image::bind(TypeBuilder<Image>& type) {
    type.inherit(&Graphic::bind)
        .field("sprite", &Image::sprite)
        .field("type", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount)
        .field("fillClockwise", &Image::fillClockwise)
        .field("preserveAspect", &Image::preserveAspect)
        .method("SetNativeSize", &Image::setNativeSize);
}

}  // namespace engine
