/*
 * Turns a list of points into coloured quads, one per segment, and keeps point access within
 * bounds. Drawing first measures the length along the points, then uses each point's fraction of
 * the total to look up width and colour. Corners are built in the points' own space and mapped to
 * the screen last.
 */
#include "engine/particles/LineRenderer.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/RenderContext.h"
#include "engine/particles/ParticleFields.h"

namespace engine {

void LineRenderer::setPosition(int index, Vector3 p) {
    // An index outside the list is ignored, so setPositionCount() has to make room first.
    if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vector3{};
}

std::vector<Vector3> LineRenderer::worldPositions() const {
    if (useWorldSpace || !transform()) return positions;
    const Transform& t = *transform();
    std::vector<Vector3> out;
    // Scale, then rotate, then move; another order would give different points under uneven scale
    // or rotation.
    for (Vector3 p : positions) out.push_back(t.position() + t.rotation().rotate(Vector3::scale(p, t.lossyScale())));
    return out;
}

void LineRenderer::draw(RenderContext& context, const Affine2& localToScreen, float alpha) {
    const std::vector<Vector3>& points = positions;
    if (points.size() < 2) return;
    // Without a camera, world points go through localToScreen as local ones do.
    const bool world = useWorldSpace && context.camera();
    auto screen = [&](float x, float y, float z) {
        if (world) return context.project({x, y, z});
        Vector2 s;
        localToScreen.apply(x, y, s.x, s.y);
        return s;
    };
    // Length along the line, for the width and colour at each point.
    std::vector<float> along(points.size(), 0);
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + Vector3::distance(points[i - 1], points[i]);
    // Points that all coincide have length 0; dividing by 1 instead keeps their fractions at 0.
    const float total = along.back() > 0 ? along.back() : 1;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 a = points[i], b = points[i + 1];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // This length is in x and y only: a segment running purely along z has no side direction
        // and is skipped, though its length still counts in `along`.
        if (len <= 0) continue;
        const float nx = -dy / len, ny = dx / len;  // across the segment, in its plane
        const float ta = along[i] / total, tb = along[i + 1] / total;
        // Half the width goes to each side: widths 2 to 4 give 3 at fraction 0.5, so 1.5 each way.
        const float wa = widthAt(ta) / 2, wb = widthAt(tb) / 2;
        const Vector2 corners[4] = {
            screen(a.x - nx * wa, a.y - ny * wa, a.z), screen(a.x + nx * wa, a.y + ny * wa, a.z),
            screen(b.x + nx * wb, b.y + ny * wb, b.z), screen(b.x - nx * wb, b.y - ny * wb, b.z)};
        const float ts[4] = {ta, ta, tb, tb};
        const int base = static_cast<int>(vertices.size());
        for (int k = 0; k < 4; ++k) {
            Vertex v;
            v.x = corners[k].x;
            v.y = corners[k].y;
            v.color = colorAt(ts[k]);
            v.color.a *= alpha;
            v.u = ts[k];
            v.v = k == 0 || k == 3 ? 1.0f : 0.0f;
            vertices.push_back(v);
        }
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    context.painter().drawTriangles(noTexture, vertices, indices);
}

void LineRenderer::bind(TypeBuilder<LineRenderer>& type) {
    type.inherit(&Renderer::bind)
        .field("positions", &LineRenderer::positions)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("colorGradient", &LineRenderer::colorGradient);
}

}  // namespace engine
