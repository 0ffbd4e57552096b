#pragma once
// Lays a string out in a box with a font: rich-text colour tags, wrapping, alignment,
// line spacing and truncation. Used by Text (drawing, line counts, preferred sizes,
// character positions) and by the placeholder labels.
//
// Coordinates of the result are box units with the origin at the box's top-left
// corner, x to the right and y downward.
#include <string_view>
#include <vector>

#include "engine/draw/Color.h"
#include "engine/draw/Font.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    int fontSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool richText = true;
    Color color;
    float width = 0, height = 0;  // the box
};

// One character of the string (markup removed), line feeds and spaces included.
struct GlyphQuad {
    char32_t character = 0;
    float x = 0, y = 0, width = 0, height = 0;
    Color color;
    int line = 0;
    bool visible = true;  // false for a line cut off by truncation
};

struct TextLine {
    int firstGlyph = 0, glyphCount = 0;
    float width = 0;
    float top = 0;
};

struct TextLayoutResult {
    std::vector<GlyphQuad> glyphs;
    std::vector<TextLine> lines;  // only the lines shown (all of them with vertical overflow)
    float lineHeight = 0;         // distance between line tops
    float ascent = 0;
    // Width and height the text needs without wrapping (the widest line, all lines).
    float preferredWidth = 0, preferredHeight = 0;
    int lineCount() const { return static_cast<int>(lines.size()); }
};

// With richText, "<color=#rrggbb[aa]>" or "<color=name>" … "</color>" colour the enclosed
// characters; a tag that does not parse stays in the text as written.
TextLayoutResult layoutText(Font& font, std::string_view utf8, const TextSettings& settings);

// Width and height the text needs: unwrapped, or wrapped at the given width.
float preferredTextWidth(Font& font, std::string_view utf8, const TextSettings& settings);
float preferredTextHeight(Font& font, std::string_view utf8, const TextSettings& settings, float wrapWidth);

}  // namespace engine
