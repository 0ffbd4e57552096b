/*
 * Rewrites the text once at start, sorting characters by code point instead of cutting at a
 * position. Order within each group is kept: "A遮1罩" becomes "遮罩", a line feed, then "A1".
 */
#include "economy/prop_text_change.h"

#include "engine/core/Registry.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"

std::string prop_text_change::split(const std::string& name) {
    std::u32string wide, narrow;
    for (char32_t c : engine::decodeUtf8(name)) (c < 0x80 ? narrow : wide).push_back(c);
    return engine::encodeUtf8(wide) + "\n" + engine::encodeUtf8(narrow);
}

void prop_text_change::start() {
    if (!text) text = getComponent<engine::Text>();
    if (engine::Text* t = text.get()) t->text = split(t->text);
}

void prop_text_change::bind(engine::TypeBuilder<prop_text_change>& type) {
    type.field("text", &prop_text_change::text);
}
