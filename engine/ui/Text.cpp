/*
 * Lays out a string with one font shared by all texts, then measures and draws from the cached
 * result. Fields can be written directly, because layout() compares the text and settings with
 * those of the cache at each call. Whichever caller first meets a change pays for the new layout
 * and runs the listeners, so even measuring or drawing can call back into other code.
 */
#include "engine/ui/Text.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/draw/RenderContext.h"

namespace engine {

namespace {
// Built at first use, so it does not depend on the order in which globals are initialized.
std::shared_ptr<Font>& fontSlot() {
    static std::shared_ptr<Font> font;
    return font;
}
// The cache depends on this comparison: a setting that affects the layout but is missing here
// would leave an old result in use.
bool sameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing && a.alignment == b.alignment &&
           a.horizontalOverflow == b.horizontalOverflow && a.verticalOverflow == b.verticalOverflow &&
           a.richText == b.richText && a.color == b.color && a.width == b.width && a.height == b.height;
}
}  // namespace

// Copies carry the settings, not the listeners (they belong to the original's owners).
Text::Text(const Text& other)
    : Graphic(other),
      text(other.text),
      fontSize(other.fontSize),
      alignment(other.alignment),
      horizontalOverflow(other.horizontalOverflow),
      verticalOverflow(other.verticalOverflow),
      lineSpacing(other.lineSpacing),
      supportRichText(other.supportRichText) {}

void Text::setDefaultFont(std::shared_ptr<Font> font) { fontSlot() = std::move(font); }
std::shared_ptr<Font> Text::defaultFont() { return fontSlot(); }

TextSettings Text::settings() const {
    TextSettings s;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.richText = supportRichText;
    s.color = color;
    if (RectTransform* r = rectTransform()) {
        Vector2 size = r->size();
        s.width = size.x;
        s.height = size.y;
    }
    return s;
}

const TextLayoutResult& Text::layout() {
    // A listener that changes the text gets another layout, a bounded number of times.
    for (int round = 0; round < 8; ++round) {
        TextSettings s = settings();
        if (cache_.valid && cache_.text == text && sameSettings(cache_.settings, s)) break;
        std::shared_ptr<Font> font = fontSlot();
        cache_.result = font ? layoutText(*font, text, s) : TextLayoutResult{};
        cache_.text = text;
        cache_.settings = s;
        cache_.valid = true;
        // The cache is complete by now, so a listener that calls layout() finds it valid instead
        // of recursing. The list is copied because a listener may add or remove entries during the
        // loop.
        auto listeners = listeners_;
        for (auto& [id, fn] : listeners) fn();
    }
    return cache_.result;
}

float Text::preferredWidth() { return layout().preferredWidth; }

float Text::preferredHeight() {
    std::shared_ptr<Font> font = fontSlot();
    if (!font) return 0;
    TextSettings s = settings();
    // Overflowing text takes its height from the cached layout. Wrapped text is measured at the
    // present width, without touching the cache or running listeners.
    if (horizontalOverflow == HorizontalWrapMode::Overflow) return layout().preferredHeight;
    return preferredTextHeight(*font, text, s, s.width);
}

std::vector<std::array<Vector2, 4>> Text::characterQuads() {
    const TextLayoutResult& l = layout();
    RectTransform* r = rectTransform();
    Rect box = r ? r->rect() : Rect{};
    std::vector<std::array<Vector2, 4>> quads;
    quads.reserve(l.glyphs.size());
    for (const GlyphQuad& q : l.glyphs) {
        // Glyph offsets run down from the top-left corner, the quads run up: yMax 50, q.y 10 and
        // height 20 give top 40 and bottom 20.
        float left = box.x + q.x, right = left + q.width, top = box.yMax() - q.y, bottom = top - q.height;
        quads.push_back({Vector2{left, top}, Vector2{right, top}, Vector2{right, bottom}, Vector2{left, bottom}});
    }
    return quads;
}

int Text::addLayoutChangedListener(std::function<void()> callback) {
    // The id stored here is the one returned; the counter only rises, so a removed id is not
    // handed out again.
    listeners_.emplace_back(nextListener_, std::move(callback));
    return nextListener_++;
}

void Text::removeLayoutChangedListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Text::drawGraphic(RenderContext& ctx, const Affine2& m, float alpha) {
    GlyphCache* glyphs = ctx.glyphs();
    RectTransform* r = rectTransform();
    if (!glyphs || !r || text.empty()) return;
    const TextLayoutResult& l = layout();
    // Read after layout(), whose listeners may have resized the rectangle.
    Rect box = r->rect();
    // Box units run down from the rectangle's top-left corner.
    Affine2 boxToScreen{m.a, m.b, -m.c, -m.d, 0, 0};
    // With c and d negated, box point (0, 10) lands where local point (box.x, yMax - 10) does.
    m.apply(box.x, box.yMax(), boxToScreen.tx, boxToScreen.ty);
    // Only the alpha of this color is used; the text's own color entered the layout through
    // settings().
    Color tint = material && material->hasProperty("_Color") ? material->getColor("_Color") : Color::white();
    glyphs->draw(l, fontSize, boxToScreen, alpha * tint.a);
}

void Text::bind(TypeBuilder<Text>& type) {
    type.inherit(&Graphic::bind)
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("horizontalOverflow", &Text::horizontalOverflow)
        .field("verticalOverflow", &Text::verticalOverflow)
        .field("lineSpacing", &Text::lineSpacing)
        .field("supportRichText", &Text::supportRichText);
}

}  // namespace engine
