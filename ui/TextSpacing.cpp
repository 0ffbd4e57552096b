/*
 * Turns a character position into a world point by averaging the corners of that character's quad
 * and applying the text's transform. The fragment overload finds its first and last characters and
 * takes the midpoint of their points. Strings are decoded from UTF-8 first, so indices count code
 * points, not bytes.
 */
#include "ui/TextSpacing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Utf8.h"

namespace {

// Local units of the text to the world.
engine::Vector3 toWorld(const engine::Transform& t, engine::Vector3 local) {
    // The order matters: scale, then rotate, then add the position.
    return t.position() + t.rotation().rotate(engine::Vector3::scale(t.lossyScale(), local));
}

}  // namespace

engine::Vector3 TextSpacing::GetPosAtText(engine::Canvas*, engine::Text* text, int charIndex) {
    if (!text) return {};
    engine::Vector3 p{};
    std::u32string s = engine::decodeUtf8(text->text);
    // charIndex counts from 1; a value outside the string leaves p at zero, which maps to the
    // text's own position.
    if (charIndex > 0 && charIndex <= static_cast<int>(s.size())) {
        auto quads = text->characterQuads();
        int pieces = 1;
        for (int k = 0; k < charIndex; ++k)
            if (s[static_cast<std::size_t>(k)] == U'\n') ++pieces;
        // Each line break before or at the character moves the index on by one extra quad. In
        // "ab\nc", charIndex 4 has pieces = 2, so v = 16 and quad 4 is used; charIndex 1 gives v =
        // 0 and quad 0.
        int v = 4 * (charIndex + pieces) - 8;
        // The layout may hold fewer quads than the string asks for; p then stays at zero.
        if (v + 3 < static_cast<int>(quads.size()) * 4) {
            const auto& q = quads[static_cast<std::size_t>(v / 4)];
            p = {(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[1].y + q[2].y + q[3].y) / 4, 0};
        }
    }
    return toWorld(*text->transform(), p);
}

engine::Vector3 TextSpacing::GetPosAtText(engine::Canvas* canvas, engine::Text* text, const std::string& strFragment) {
    if (!text) return {};
    std::u32string s = engine::decodeUtf8(text->text);
    std::u32string f = engine::decodeUtf8(strFragment);
    std::size_t at = s.find(f);
    // The empty check is needed because find reports an empty fragment at 0. The index -1 selects
    // the fallback position.
    if (at == std::u32string::npos || f.empty()) return GetPosAtText(canvas, text, -1);
    int k = static_cast<int>(at);
    // The found index starts at 0 and GetPosAtText counts from 1, so a fragment of 3 characters
    // found at 5 averages characters 6 and 8.
    engine::Vector3 first = GetPosAtText(canvas, text, k + 1);
    engine::Vector3 last = GetPosAtText(canvas, text, k + static_cast<int>(f.size()));
    return (first + last) * 0.5f;
}

void TextSpacing::bind(engine::TypeBuilder<TextSpacing>& type) {
    type.field("textComp", &TextSpacing::textComp)
        .field("canvas", &TextSpacing::canvas)
        .field("text", &TextSpacing::text)
        .field("a", &TextSpacing::a)
        .field("b", &TextSpacing::b)
        .field("c", &TextSpacing::c)
        .field("d", &TextSpacing::d);
}
