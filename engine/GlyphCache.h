#pragma once
// Glyph textures of one font on one painter, made on first use, and the drawing of a laid
// out text through them.
#include <cstdint>
#include <unordered_map>

#include "engine/Font.h"
#include "engine/Painter.h"
#include "engine/TextLayout.h"

namespace engine {

class GlyphCache {
public:
    GlyphCache(Painter& painter, Font& font) : painter_(painter), font_(font) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Draws the visible glyphs of a layout made at `fontSize`; `boxToScreen` maps the
    // layout's box units (origin top-left, y down) to output pixels. `alpha` multiplies
    // every glyph's colour.
    void draw(const TextLayoutResult& layout, int fontSize, const Affine2& boxToScreen, float alpha = 1);

    Font& font() { return font_; }

private:
    struct Entry {
        TextureId texture = noTexture;
        int width = 0, height = 0;
    };
    const Entry& glyph(char32_t c, int pixelSize);

    Painter& painter_;
    Font& font_;
    std::unordered_map<std::uint64_t, Entry> glyphs_;
};

}  // namespace engine
