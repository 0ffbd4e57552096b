/*
 * Copies another rect's height, plus a fixed extra, to this object on every update: a followed
 * height of 120 with RectAdd 10 gives 130. Without either rect the size stays untouched.
 */
#include "ui/TextHightAutoSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void TextHightAutoSet::start() {
    m_rect = dynamic_cast<engine::RectTransform*>(transform());
    // Sets the height during start already, without waiting for the first update.
    update();
}

void TextHightAutoSet::update() {
    engine::RectTransform* own = m_rect.get();
    engine::RectTransform* followed = GetRect.get();
    if (own && followed)
        own->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, followed->rect().height + RectAdd);
}

void TextHightAutoSet::bind(engine::TypeBuilder<TextHightAutoSet>& type) {
    type.field("GetRect", &TextHightAutoSet::GetRect).field("RectAdd", &TextHightAutoSet::RectAdd);
}
