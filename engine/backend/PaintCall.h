#pragma once
// One painting call as the off-screen painter records it, to find where a frame starts to
// differ from the one before: everything drawn before that point is the same picture again.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/Painter.h"

namespace engine {

struct PaintCall {
    enum class Kind { Clear, Image, Triangles };
    Kind kind = Kind::Clear;
    TextureId texture = noTexture;
    ImageDraw image;  // the picture or flat rectangle (Image), the colour in `tint` (Clear)
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::optional<PixelRect> clip;  // in force when it was made
    std::int64_t area = 0;          // output pixels it may cover

    // Bit for bit: a frame repeats only where every value is what it was.
    friend bool operator==(const PaintCall& a, const PaintCall& b) {
        return a.kind == b.kind && a.texture == b.texture && a.clip == b.clip && same(a.image, b.image) &&
               a.indices == b.indices && a.vertices.size() == b.vertices.size() &&
               std::equal(a.vertices.begin(), a.vertices.end(), b.vertices.begin(),
                          [](const Vertex& x, const Vertex& y) { return same(x, y); });
    }

private:
    static bool same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
    static bool same(const Color& a, const Color& b) {
        return same(a.r, b.r) && same(a.g, b.g) && same(a.b, b.b) && same(a.a, b.a);
    }
    static bool same(const ImageDraw& a, const ImageDraw& b) {
        return a.source == b.source && same(a.centerX, b.centerX) && same(a.centerY, b.centerY) &&
               same(a.width, b.width) && same(a.height, b.height) && same(a.angle, b.angle) && a.flipX == b.flipX &&
               a.flipY == b.flipY && same(a.tint, b.tint);
    }
    static bool same(const Vertex& a, const Vertex& b) {
        return same(a.x, b.x) && same(a.y, b.y) && same(a.color, b.color) && same(a.u, b.u) && same(a.v, b.v);
    }
};

}  // namespace engine
