/*
 * Recomputes the offset from the start position every frame, so shifts never accumulate. With j at
 * 10, "120" moves it by 30.
 */
#include "ui/text_pos_set.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"

void text_pos_set::update() {
    engine::Text* t = text.get();
    if (!t) return;
    // Only ASCII digits count; full-width ones don't.
    auto digits = std::count_if(t->text.begin(), t->text.end(), [](char c) { return c >= '0' && c <= '9'; });
    transform()->setLocalPosition({o_pos.x + j * static_cast<float>(digits), o_pos.y, o_pos.z});
}

void text_pos_set::bind(engine::TypeBuilder<text_pos_set>& type) {
    type.field("text", &text_pos_set::text).field("j", &text_pos_set::j);
}
