#pragma once
// Glyph textures of one font on one painter, made on first use, and the drawing of a laid
// out text through them.
#include <cstdint>
#include <unordered_map>

#include "engine/draw/Font.h"
#include "engine/draw/Painter.h"
#include "engine/draw/TextLayout.h"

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
    // "glyphs": the rasters made (one per character, pixel size and colour) and their pixels.
    CacheSize size() const;

private:
    struct Entry {
        TextureId texture = noTexture;
        int width = 0, height = 0;
    };
    // The glyph in a colour of its own (blends fastest), or white to be tinted (colour 0).
    const Entry& glyph(char32_t c, int pixelSize, std::uint32_t rgb);
    static constexpr std::size_t maxColoured = 8192;

    Painter& painter_;
    Font& font_;
    struct Key {
        char32_t c;
        int size;
        std::uint32_t rgb;  // 0: white, tinted when drawn
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(k.size) << 32) ^ k.c ^
                                              (static_cast<std::uint64_t>(k.rgb) << 40));
        }
    };
    std::unordered_map<Key, Entry, KeyHash> glyphs_;
    std::size_t coloured_ = 0;
};

}  // namespace engine
