/*
 * Fits a bubble to its text once, in start, and then only keeps its scale, in update. The text
 * must already be set when start runs, since its measured size decides the wrapping, the frame and
 * the rise.
 */
#include "social/NuTripe_Message.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace NuTripe {

namespace {

// The bubble's picture frames its text with this much room around it.
constexpr float kPadX = 20, kPadY = 10;

}  // namespace

void Message::start() {
    engine::Text* text = getComponentInChildren<engine::Text>(true);
    auto* rect = text ? dynamic_cast<engine::RectTransform*>(text->transform()) : nullptr;
    if (!rect) return;
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    // Measured before wrapping, so this is the height of the unwrapped text. If 30 becomes 90 at
    // the wrap width, lines_ is 3 and the bubble rises by 3 * 0.125 = 0.375.
    const float lineHeight = rect->sizeDelta().y;
    if (rect->sizeDelta().x > kWrapWidth) {
        if (auto* fitter = text->gameObject()->getComponent<engine::ContentSizeFitter>())
            fitter->horizontalFit = engine::ContentSizeFitter::FitMode::Unconstrained;
        rect->setSizeDelta({kWrapWidth, rect->sizeDelta().y});
    }
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    // Halves go to the even number of lines.
    lines_ = lineHeight > 0 ? static_cast<int>(std::nearbyint(rect->sizeDelta().y / lineHeight)) : 0;
    if (auto* frame = dynamic_cast<engine::RectTransform*>(rect->parent()))
        frame->setSizeDelta({rect->sizeDelta().x + 2 * kPadX, rect->sizeDelta().y + 2 * kPadY});
    const engine::Vector3 p = transform()->position();
    transform()->setPosition({p.x, p.y + static_cast<float>(lines_) * AddY, p.z});
}

void Message::update() {
    engine::Transform* parent = transform()->parent();
    // A mirrored parent would mirror the text too; a second negative x cancels the first.
    const float sign = parent && parent->localScale().x < 0 ? -1.0f : 1.0f;
    transform()->setLocalScale({sign * kScale, kScale, kScale});
}

void Message::bind(engine::TypeBuilder<Message>& type) { type.field("AddY", &Message::AddY); }

}  // namespace NuTripe
