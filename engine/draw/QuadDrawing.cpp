/*
 * Turns a rectangle or convex polygon in local units into painter calls. A map whose axes stay
 * perpendicular is split into size, flips and an angle for one image draw; otherwise the
 * rectangle's corners go on to the polygon path, which maps each point and its texture
 * coordinates.
 */
#include "engine/draw/QuadDrawing.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {
constexpr float degrees = 180.0f / std::numbers::pi_v<float>;
}

void drawLocalRect(Painter& painter, TextureId texture, PixelRect source, const Rect& local, const Affine2& m,
                   Color tint) {
    // A flat rectangle or a tint without alpha draws nothing; the sign of a size is kept, since a
    // negative one means mirrored.
    if (local.width == 0 || local.height == 0 || tint.a <= 0) return;
    float xLen = std::hypot(m.a, m.b), yLen = std::hypot(m.c, m.d);
    if (xLen == 0 || yLen == 0) return;
    // The dot product over both lengths is the cosine between the axes; above 0.001 an angle and
    // two flips can no longer describe the map.
    if (std::fabs(m.a * m.c + m.b * m.d) > 1e-3f * xLen * yLen) {
        const Vector2 corners[4] = {{local.xMin(), local.yMin()},
                                    {local.xMax(), local.yMin()},
                                    {local.xMax(), local.yMax()},
                                    {local.xMin(), local.yMax()}};
        drawLocalPolygon(painter, texture, source, local, corners, 4, m, tint);
        return;
    }
    ImageDraw d;
    d.source = source;
    Vector2 c = local.center();
    m.apply(c.x, c.y, d.centerX, d.centerY);
    d.width = xLen * std::fabs(local.width);
    d.height = yLen * std::fabs(local.height);
    // Local y runs up and screen y down, so an unmirrored map has a negative determinant.
    bool mirrored = m.a * m.d - m.b * m.c > 0;
    d.flipX = mirrored != (local.width < 0);
    d.flipY = local.height < 0;
    // A mirrored map is drawn as flipX plus a rotation, so the x axis is negated before its angle
    // is taken. For a=-1, d=-1 that gives flipX and angle 0.
    d.angle = mirrored ? std::atan2(-m.b, -m.a) * degrees : std::atan2(m.b, m.a) * degrees;
    if (std::fabs(d.angle) < 0.01f) d.angle = 0;
    d.tint = tint;
    painter.drawImage(texture, d);
}

void drawLocalPolygon(Painter& painter, TextureId texture, PixelRect source, const Rect& local, const Vector2* points,
                      int count, const Affine2& m, Color tint) {
    if (count < 3 || local.width == 0 || local.height == 0) return;
    PixelSize ts = painter.textureSize(texture);
    if (source.w == 0) source = {0, 0, ts.w, ts.h};
    std::vector<Vertex> v(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        m.apply(points[i].x, points[i].y, v[i].x, v[i].y);
        v[i].color = tint;
        // Texture rows run down while local y runs up, hence 1 - …: a point on the top edge gets
        // fy = 0, the first row of `source`.
        float fx = (points[i].x - local.x) / local.width, fy = 1 - (points[i].y - local.y) / local.height;
        v[i].u = ts.w > 0
                     ? (static_cast<float>(source.x) + fx * static_cast<float>(source.w)) / static_cast<float>(ts.w)
                     : fx;
        v[i].v = ts.h > 0
                     ? (static_cast<float>(source.y) + fy * static_cast<float>(source.h)) / static_cast<float>(ts.h)
                     : fy;
    }
    std::vector<int> idx;
    idx.reserve(static_cast<std::size_t>(count - 2) * 3);
    // Five points give (0,1,2), (0,2,3), (0,3,4).
    for (int i = 1; i + 1 < count; ++i) idx.insert(idx.end(), {0, i, i + 1});
    painter.drawTriangles(texture, v, idx);
}

}  // namespace engine
