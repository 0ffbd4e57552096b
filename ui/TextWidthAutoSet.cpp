/*
 * Copies another rect's width, plus a fixed extra, to this object on every update: a followed
 * width of 200 with RectAdd -20 gives 180. Without either rect the size stays untouched.
 */
#include "ui/TextWidthAutoSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void TextWidthAutoSet::start() {
    m_rect = dynamic_cast<engine::RectTransform*>(transform());
    // Sets the width during start already, without waiting for the first update.
    update();
}

void TextWidthAutoSet::update() {
    engine::RectTransform* own = m_rect.get();
    engine::RectTransform* followed = GetRect.get();
    if (own && followed)
        own->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, followed->rect().width + RectAdd);
}

void TextWidthAutoSet::bind(engine::TypeBuilder<TextWidthAutoSet>& type) {
    type.field("GetRect", &TextWidthAutoSet::GetRect).field("RectAdd", &TextWidthAutoSet::RectAdd);
}
