/*
 * Draws laid-out text as one textured image per glyph. draw works out the pixel size that the
 * transform asks for, glyph fetches or makes the texture for that size, and the painter places it.
 * Entries stay until the destructor, so each new pixel size adds textures.
 */
#include "engine/GlyphCache.h"

#include <cmath>
#include <numbers>

namespace engine {

// The painter is used here, so it must outlive the cache.
GlyphCache::~GlyphCache() {
    for (auto& [key, e] : glyphs_) painter_.destroyTexture(e.texture);
}

const GlyphCache::Entry& GlyphCache::glyph(char32_t c, int pixelSize) {
    // Size in the high half, character in the low: 'A' at 20 pixels is (20 << 32) | 65.
    std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | c;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Entry e;
    Font::Raster r = font_.rasterize(c, pixelSize);
    // An empty raster is stored too, with noTexture, so it is not rasterized again.
    if (r.width > 0 && r.height > 0) {
        e.texture = painter_.createTexture(r.width, r.height, r.rgba.data());
        e.width = r.width;
        e.height = r.height;
    }
    return glyphs_[key] = e;
}

void GlyphCache::draw(const TextLayoutResult& layout, int fontSize, const Affine2& m, float alpha) {
    float scale = std::hypot(m.a, m.b);
    int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
    if (pixelSize < 1 || alpha <= 0) return;
    // Rasters are made at the nearest whole pixel size and stretched by the remainder.
    float stretch = static_cast<float>(fontSize) * scale / static_cast<float>(pixelSize);
    // Only the x axis gives the angle.
    float angle = std::atan2(m.b, m.a) * 180.0f / std::numbers::pi_v<float>;
    for (const GlyphQuad& q : layout.glyphs) {
        if (!q.visible || q.character <= U' ' || q.color.a <= 0) continue;
        const Entry& e = glyph(q.character, pixelSize);
        if (e.texture == noTexture) continue;
        // Back in box units, because the centre goes through the matrix, which scales again.
        float w = static_cast<float>(e.width) * stretch / scale, h = static_cast<float>(e.height) * stretch / scale;
        ImageDraw d;
        m.apply(q.x + w / 2, q.y + h / 2, d.centerX, d.centerY);
        d.width = w * scale;
        d.height = h * std::hypot(m.c, m.d);
        d.angle = std::abs(angle) < 0.01f ? 0 : angle;
        d.tint = q.color;
        d.tint.a *= alpha;
        painter_.drawImage(e.texture, d);
    }
}

}  // namespace engine
