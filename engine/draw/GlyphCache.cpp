/*
 * Draws laid out text as one textured image per glyph, rasterizing each character at the pixel
 * size it will have on screen. draw picks the size and colour, glyph finds or makes the texture,
 * and the painter places it. Glyphs get textures in their own colour until a limit is reached;
 * after that new colours share white ones that are tinted.
 */
#include "engine/draw/GlyphCache.h"

#include <cmath>
#include <numbers>

namespace engine {

GlyphCache::~GlyphCache() {
    // The textures belong to the painter, so it must outlive this cache.
    for (auto& [key, e] : glyphs_) painter_.destroyTexture(e.texture);
}

// The reference stays valid as more glyphs are added, since unordered_map does not move its
// elements. A glyph without pixels is stored with noTexture, so it is not rasterized again.
const GlyphCache::Entry& GlyphCache::glyph(char32_t c, int pixelSize, std::uint32_t rgb) {
    Key key{c, pixelSize, rgb};
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    Entry e;
    Font::Raster r = font_.rasterize(c, pixelSize);
    if (r.width > 0 && r.height > 0) {
        // Only the three colour bytes are replaced; alpha keeps the glyph's coverage.
        if (rgb != 0) {
            for (std::size_t i = 0; i < r.rgba.size(); i += 4) {
                r.rgba[i] = static_cast<std::uint8_t>(rgb >> 16);
                r.rgba[i + 1] = static_cast<std::uint8_t>(rgb >> 8);
                r.rgba[i + 2] = static_cast<std::uint8_t>(rgb);
            }
            ++coloured_;
        }
        e.texture = painter_.createTexture(r.width, r.height, r.rgba.data());
        e.width = r.width;
        e.height = r.height;
    }
    return glyphs_[key] = e;
}

CacheSize GlyphCache::size() const {
    CacheSize size{"glyphs", glyphs_.size(), 0};
    for (const auto& [key, e] : glyphs_) size.bytes += painter_.textureBytes(e.texture);
    return size;
}

void GlyphCache::draw(const TextLayoutResult& layout, int fontSize, const Affine2& m, float alpha) {
    float scale = std::hypot(m.a, m.b);
    int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
    if (pixelSize < 1 || alpha <= 0 || !painter_.drawsNow()) return;
    // Rasters are made at the nearest whole pixel size and stretched by the remainder.
    float stretch = static_cast<float>(fontSize) * scale / static_cast<float>(pixelSize);
    float angle = std::atan2(m.b, m.a) * 180.0f / std::numbers::pi_v<float>;
    for (const GlyphQuad& q : layout.glyphs) {
        if (!q.visible || q.character <= U' ' || q.color.a <= 0) continue;
        // Opaque colours get glyphs of their own colour while there is room; the rest tint white.
        Color tint = q.color;
        tint.a *= alpha;
        // The extra bit 24 keeps black (0x1000000) apart from 0, which means white; the byte casts
        // in glyph() drop it.
        std::uint32_t rgb = (static_cast<std::uint32_t>(tint.byte(tint.r)) << 16) |
                            (static_cast<std::uint32_t>(tint.byte(tint.g)) << 8) | tint.byte(tint.b) | 0x1000000u;
        Key key{q.character, pixelSize, rgb};
        // A colour already cached is still used once the limit is reached; only new ones fall back
        // to white.
        bool own = glyphs_.contains(key) || coloured_ < maxColoured;
        const Entry& e = glyph(q.character, pixelSize, own ? rgb : 0);
        if (e.texture == noTexture) continue;
        // Back in box units, because the centre goes through the whole map while width and height
        // are scaled per axis below.
        float w = static_cast<float>(e.width) * stretch / scale, h = static_cast<float>(e.height) * stretch / scale;
        ImageDraw d;
        m.apply(q.x + w / 2, q.y + h / 2, d.centerX, d.centerY);
        d.width = w * scale;
        d.height = h * std::hypot(m.c, m.d);
        d.angle = std::abs(angle) < 0.01f ? 0 : angle;
        // A coloured texture is tinted with alpha alone, or its colour would be multiplied in
        // twice.
        d.tint = own ? Color{1, 1, 1, tint.a} : tint;
        painter_.drawImage(e.texture, d);
    }
}

}  // namespace engine
