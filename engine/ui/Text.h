#pragma once
// Text: a string laid out in the rectangle with the interface font (rich-text colour tags,
// wrapping, truncation, alignment, line spacing). The layout is made on demand and again
// whenever the string, the settings or the rectangle change; each new layout calls the
// registered layout-changed callbacks (a callback may change the text: the next layout
// calls them again).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Font.h"
#include "engine/draw/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

template <class T> class TypeBuilder;

class Text : public Graphic {
public:
    static void bind(TypeBuilder<Text>& type);

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool supportRichText = true;

    Text() = default;
    Text(const Text& other);

    // The font every text uses (the game sets it from its settings at start-up).
    static void setDefaultFont(std::shared_ptr<Font> font);
    static std::shared_ptr<Font> defaultFont();

    const TextLayoutResult& layout();
    int lineCount() { return layout().lineCount(); }
    // Without wrapping; the height at the rectangle's width.
    float preferredWidth();
    float preferredHeight();
    // Corners of each character's quad (markup removed, spaces and line feeds included) in
    // local units: top-left, top-right, bottom-right, bottom-left.
    std::vector<std::array<Vector2, 4>> characterQuads();

    int addLayoutChangedListener(std::function<void()> callback);
    void removeLayoutChangedListener(int id);

    void drawGraphic(RenderContext& context, const Affine2& localToScreen, float alpha) override;

private:
    TextSettings settings() const;

    struct Cache {
        bool valid = false;
        std::string text;
        TextSettings settings;
        TextLayoutResult result;
    } cache_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
