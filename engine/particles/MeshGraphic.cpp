/*
 * Builds the quad mesh on demand and draws it as triangles. mesh() refills the list only while the
 * dirty flag is set, and drawing goes through mesh(), so a change marked dirty shows at the next
 * draw.
 */
#include "engine/particles/MeshGraphic.h"

#include "engine/draw/RenderContext.h"

namespace engine {

const std::vector<UIVertex>& MeshGraphic::mesh() {
    if (dirty_) {
        quads_.clear();
        populateMesh(quads_);
        dirty_ = false;
    }
    return quads_;
}

void MeshGraphic::drawGraphic(RenderContext& context, const Affine2& localToScreen, float alpha) {
    const std::vector<UIVertex>& quads = mesh();
    if (quads.size() < 4) return;
    const SpritePtr sprite = mainTexture();
    const TextureId texture = sprite ? context.texture(*sprite) : noTexture;
    const Color tint = drawColor(alpha);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(quads.size());
    for (const UIVertex& q : quads) {
        Vertex v;
        localToScreen.apply(q.position.x, q.position.y, v.x, v.y);
        v.color = q.color * tint;
        v.u = q.uv.x;
        v.v = 1 - q.uv.y;  // mesh coordinates count up from the bottom, textures from the top
        vertices.push_back(v);
    }
    // Vertices short of a full quad get no triangles: 10 vertices give bases 0 and 4, and the last
    // two stay unused.
    for (int base = 0; base + 3 < static_cast<int>(quads.size()); base += 4)
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    context.painter().drawTriangles(texture, vertices, indices);
}

}  // namespace engine
