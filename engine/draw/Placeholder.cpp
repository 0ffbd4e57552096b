#include "engine/draw/Placeholder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/draw/TextLayout.h"

namespace engine {

namespace {

// Expects h from 0 up to 360, s and v in 0..1. The strongest channel gets c, the next x, and m
// lifts all three. Hue 90, s 0.5, v 0.85: c = 0.425, x = 0.2125, m = 0.425, giving (0.6375, 0.85,
// 0.425).
Color fromHsv(float h, float s, float v) {
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60)
        r = c, g = x;
    else if (h < 120)
        r = x, g = c;
    else if (h < 180)
        g = c, b = x;
    else if (h < 240)
        g = x, b = c;
    else if (h < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

// Source-over blending on straight, not premultiplied, alpha, hence the division by outA. Half
// coverage over an empty pixel keeps the full colour and stores alpha 128, so edges do not darken.
void blend(std::uint8_t* px, Color c, float coverage) {
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    // Also keeps outA above zero for the division below.
    if (a <= 0) return;
    float dstA = px[3] / 255.0f;
    float outA = a + dstA * (1 - a);
    const float src[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k) {
        float dst = px[k] / 255.0f;
        float out = (src[k] * a + dst * dstA * (1 - a)) / outA;
        px[k] = static_cast<std::uint8_t>(std::clamp(out, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    px[3] = static_cast<std::uint8_t>(outA * 255.0f + 0.5f);
}

// Coverage of a pixel centre by a rounded rectangle inset by `inset`.
float roundedCoverage(float px, float py, float w, float h, float radius, float inset) {
    // The radius shrinks with the inset, so the inner corners stay concentric with the outer ones;
    // it stops at 0, a square corner.
    float hw = w / 2 - inset, hh = h / 2 - inset, r = std::max(radius - inset, 0.0f);
    float dx = std::fabs(px - w / 2) - (hw - r), dy = std::fabs(py - h / 2) - (hh - r);
    // Signed distance to the outline, negative inside. On a 100 by 100 card with radius 15, the
    // pixel centre (0.5, 50.5) gives -0.5 and full coverage, while the corner (0.5, 0.5) gives
    // about 5.5 and none.
    float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - r;
    return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

}  // namespace

Color placeholderColor(std::string_view path) {
    std::uint32_t hash = 2166136261u;
    // Unsigned arithmetic wraps, and the cast keeps bytes above 127 from being sign-extended, so
    // the colour does not depend on whether char is signed.
    for (char ch : path) hash = (hash ^ static_cast<std::uint8_t>(ch)) * 16777619u;
    // The hue is 0 to 359 and the saturation 0.45 to 0.64; brightness is fixed, so the dark label
    // stays readable on every fill.
    return fromHsv(static_cast<float>(hash % 360), 0.45f + static_cast<float>((hash >> 9) % 20) / 100.0f, 0.85f);
}

// Trailing slashes are ignored, so "icons/coin/" gives "coin". "a/Seeds/4-1" gives "Seeds" above
// "4-1", while a bare "4-1" has no folder to add.
std::string placeholderLabel(std::string_view path) {
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return std::string(path);
    std::string label(path.substr(slash + 1));
    // A numbered picture ("…/Seed_Guava/4-1") says whose it is on a line above.
    if (label.empty() || label[0] < '0' || label[0] > '9') return label;
    std::string_view folder = path.substr(0, slash);
    if (auto up = folder.rfind('/'); up != std::string_view::npos) folder.remove_prefix(up + 1);
    return folder.empty() ? label : std::string(folder) + "\n" + label;
}

std::vector<std::uint8_t> placeholderPixels(std::string_view path, int width, int height, Font* font) {
    // Sizes below 1 become 1, so the buffer is never empty.
    width = std::max(width, 1);
    height = std::max(height, 1);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4, 0);
    Color fill = placeholderColor(path);
    Color edge{fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, 1};
    float w = static_cast<float>(width), h = static_cast<float>(height);
    float radius = std::min(w, h) * 0.15f, border = std::max(1.0f, std::min(w, h) * 0.03f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * width + x) * 4];
            float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
            // The edge colour fills the whole shape and the fill then covers all but the border,
            // leaving a ring.
            blend(p, edge, roundedCoverage(cx, cy, w, h, radius, 0));
            blend(p, fill, roundedCoverage(cx, cy, w, h, radius, border));
        }
    if (!font) return px;

    const std::string label = placeholderLabel(path);
    if (label.empty()) return px;
    // The largest size (up to a quarter of the height) whose wrapped label fits inside.
    TextSettings s;
    s.alignment = TextAnchor::MiddleCenter;
    s.richText = false;
    // The side margin takes in part of the corner radius: at 100 by 100 the border is 3 and the
    // radius 15, so the text box is 85 wide and 94 high.
    s.width = w - 2 * (border + radius * 0.3f);
    s.height = h - 2 * border;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.color = Color::black();
    TextLayoutResult layout;
    // Height 100 starts at 25 and steps down. Size 6 is the floor and is accepted without a fit
    // test.
    for (s.fontSize = std::max(6, static_cast<int>(h / 4)); s.fontSize > 6; --s.fontSize) {
        layout = layoutText(*font, label, s);
        float used = layout.lines.empty() ? 0 : layout.lines.back().top + layout.lineHeight - layout.lines.front().top;
        float widest = 0;
        for (const TextLine& l : layout.lines) widest = std::max(widest, l.width);
        if (used <= s.height && widest <= s.width) break;
    }
    // Needed when the loop ends at 6 or never runs (height below 28), as no layout at that size
    // exists yet.
    layout = layoutText(*font, label, s);
    float offsetX = (w - s.width) / 2, offsetY = (h - s.height) / 2;
    for (const GlyphQuad& q : layout.glyphs) {
        if (q.character <= U' ') continue;
        Font::Raster r = font->rasterize(q.character, s.fontSize);
        int gx = static_cast<int>(std::lround(offsetX + q.x)), gy = static_cast<int>(std::lround(offsetY + q.y));
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                int tx = gx + x, ty = gy + y;
                // Glyphs may reach past the picture, above all at the smallest size; those pixels
                // are dropped.
                if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
                // The raster is white throughout, so its alpha byte is the coverage.
                float coverage = r.rgba[(static_cast<std::size_t>(y) * r.width + x) * 4 + 3] / 255.0f;
                blend(&px[(static_cast<std::size_t>(ty) * width + tx) * 4], {0.1f, 0.1f, 0.1f, 1}, coverage);
            }
    }
    return px;
}

}  // namespace engine
