/*
 * Lays out text in a box in one pass: colour tags are stripped, each character is measured, lines
 * are broken, then glyphs are placed by alignment. Lines are broken without wrapping for the
 * preferred size, and again with wrapping when asked. Character indices stay the same from parsing
 * to the glyph list, so breaking, measuring and colouring can share them.
 */
#include "engine/draw/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Utf8.h"

namespace engine {

namespace {

struct Char {
    char32_t c;
    Color color;
};

// `name` is the text after "color=": a listed name, matched by exact case, or a hex colour
// starting with '#'.
bool namedColor(std::u32string_view name, Color& out) {
    struct Named {
        std::u32string_view name;
        Color color;
    };
    static constexpr Named names[] = {
        {U"white", Color::white()},
        {U"black", Color::black()},
        {U"red", Color::red()},
        {U"green", Color::fromBytes(0, 128, 0)},
        {U"blue", Color::fromBytes(0, 0, 255)},
        {U"yellow", Color::fromBytes(255, 255, 0)},
        {U"orange", Color::fromBytes(255, 165, 0)},
        {U"grey", Color::fromBytes(128, 128, 128)},
    };
    for (const Named& n : names)
        if (n.name == name) {
            out = n.color;
            return true;
        }
    if (name.empty() || name[0] != U'#') return false;
    return Color::parseHex(encodeUtf8(name).c_str(), out);
}

// Strips colour tags, giving each remaining character its colour.
std::vector<Char> parse(std::string_view utf8, const TextSettings& s) {
    std::u32string text = decodeUtf8(utf8);
    std::vector<Char> out;
    out.reserve(text.size());
    // The bottom entry is the base colour and is never popped, so stack.back() always exists.
    std::vector<Color> stack{s.color};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (s.richText && text[i] == U'<') {
            std::size_t close = text.find(U'>', i);
            if (close != std::u32string::npos) {
                std::u32string_view tag(text.data() + i + 1, close - i - 1);
                Color c;
                // Only recognised tags vanish. An unknown colour, a '<' without '>' or a "/color"
                // with nothing open stays as visible text.
                if (tag.starts_with(U"color=") && namedColor(tag.substr(6), c)) {
                    // The base alpha carries into tagged colours, so fading the whole text fades
                    // them too.
                    c.a *= s.color.a;
                    stack.push_back(c);
                    i = close;
                    continue;
                }
                if (tag == U"/color" && stack.size() > 1) {
                    stack.pop_back();
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({text[i], stack.back()});
    }
    return out;
}

// Lines may break on either side of these characters; the ranges include Hangul syllables and
// full-width forms.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

struct Broken {
    struct Line {
        std::size_t first, end;  // [first, end) of the characters, line feed included
        float width;
    };
    std::vector<Line> lines;
};

// Greedy line breaking: after spaces and around CJK characters; a word wider than the
// box breaks between characters. Spaces hanging at a line end take no width.
Broken breakLines(const std::vector<Char>& chars, const std::vector<float>& adv, bool wrap, float width) {
    Broken b;
    std::size_t start = 0;
    float x = 0;
    std::size_t lastBreak = 0;  // 0: none on this line (a break at index 0 is meaningless)
    // Width up to the last character that is neither space nor line feed: with advances of 10, "ab
    // " is 20 but "a b" is 30.
    auto lineWidth = [&](std::size_t first, std::size_t end) {
        float w = 0, trimmed = 0;
        for (std::size_t k = first; k < end; ++k) {
            w += adv[k];
            if (chars[k].c != U' ' && chars[k].c != U'\n') trimmed = w;
        }
        return trimmed;
    };
    for (std::size_t k = 0; k < chars.size(); ++k) {
        char32_t c = chars[k].c;
        if (c == U'\n') {
            b.lines.push_back({start, k + 1, lineWidth(start, k)});
            start = k + 1;
            x = 0;
            lastBreak = 0;
            continue;
        }
        // Set before the overflow test, so a CJK character that does not fit moves down alone.
        if (isCjk(c) && k > start) lastBreak = k;
        // `k > start` leaves at least one character on a line even in a box of no width, so the
        // loop always advances. A space never causes a break.
        if (wrap && c != U' ' && k > start && x + adv[k] > width + 0.001f) {
            // With advances of 10 and width 50, "aaa bbb" overflows at index 5; the last break is
            // 4, so the lines are [0,4) and [4,7), each 30 wide.
            std::size_t at = lastBreak > start ? lastBreak : k;
            b.lines.push_back({start, at, lineWidth(start, at)});
            start = at;
            x = 0;
            // Characters between the break and k were already passed, so their widths are carried
            // to the new line.
            for (std::size_t j = start; j < k; ++j) x += adv[j];
            lastBreak = 0;
            if (isCjk(c) && k > start) lastBreak = k;
        }
        x += adv[k];
        if (c == U' ' || isCjk(c)) lastBreak = k + 1;
    }
    // Added even when empty: "" gives one line and "a\n" two, so the line count minus one never
    // wraps below zero.
    b.lines.push_back({start, chars.size(), lineWidth(start, chars.size())});
    return b;
}

}  // namespace

TextLayoutResult layoutText(Font& font, std::string_view utf8, const TextSettings& s) {
    TextLayoutResult r;
    std::vector<Char> chars = parse(utf8, s);
    Font::Metrics m = font.metrics(s.fontSize);
    r.lineHeight = m.lineHeight * s.lineSpacing;
    r.ascent = m.ascent;
    std::vector<float> adv(chars.size());
    for (std::size_t k = 0; k < chars.size(); ++k) adv[k] = font.advance(chars[k].c, s.fontSize);

    // Only line feeds break here, so the preferred size does not depend on the box.
    Broken unwrapped = breakLines(chars, adv, false, 0);
    for (const auto& l : unwrapped.lines) r.preferredWidth = std::max(r.preferredWidth, l.width);
    // Line spacing applies between lines and the last one takes the plain font height: height 20
    // and line height 24 give 68 for three lines.
    r.preferredHeight = m.height + r.lineHeight * static_cast<float>(unwrapped.lines.size() - 1);

    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    Broken broken = wrap ? breakLines(chars, adv, true, s.width) : unwrapped;
    std::size_t shown = broken.lines.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        // A line shows when it fits the box whole; the first line always shows.
        shown = 1;
        // With those numbers and a box 50 high, a second line needs 44 and shows; a third needs 68
        // and does not.
        while (shown < broken.lines.size() && r.lineHeight * static_cast<float>(shown) + m.height <= s.height + 0.001f)
            ++shown;
    }
    float total = m.height + r.lineHeight * static_cast<float>(shown - 1);
    // Alignment is read as a 3×3 grid counted by rows: 5 is column 2, row 1, which puts lines at
    // the right edge and the block at middle height. Text larger than the box gives negative
    // offsets and sticks out accordingly.
    int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
    float top = (s.height - total) * static_cast<float>(row) / 2.0f;

    r.glyphs.reserve(chars.size());
    for (std::size_t li = 0; li < broken.lines.size(); ++li) {
        const auto& line = broken.lines[li];
        bool visible = li < shown;
        float lineTop = top + r.lineHeight * static_cast<float>(li);
        float x = (s.width - line.width) * static_cast<float>(column) / 2.0f;
        if (visible)
            r.lines.push_back(
                {static_cast<int>(r.glyphs.size()), static_cast<int>(line.end - line.first), line.width, lineTop});
        // Truncated lines still produce glyphs, marked not visible, and line feeds do too, so
        // glyph i is character i of the text without its tags.
        for (std::size_t k = line.first; k < line.end; ++k) {
            r.glyphs.push_back(
                {chars[k].c, x, lineTop, adv[k], m.height, chars[k].color, static_cast<int>(li), visible});
            x += adv[k];
        }
    }
    return r;
}

float preferredTextWidth(Font& font, std::string_view utf8, const TextSettings& settings) {
    return layoutText(font, utf8, settings).preferredWidth;
}

// Truncation is switched off in a copy of the settings, so every line counts towards the height;
// `wrapWidth` matters only when the settings ask for wrapping.
float preferredTextHeight(Font& font, std::string_view utf8, const TextSettings& settings, float wrapWidth) {
    TextSettings s = settings;
    s.width = wrapWidth;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    TextLayoutResult r = layoutText(font, utf8, s);
    return font.metrics(s.fontSize).height + r.lineHeight * static_cast<float>(r.lineCount() - 1);
}

}  // namespace engine
