#include "economy/shop_text_change.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"
#include "farm/seed_commodity.h"

// The hub writes the row's name after the row is made, so the name is taken on the first frame.
void shop_text_change::start() {
    if (!text) text = getComponent<engine::Text>();
    if (!Seed_)
        if (engine::Transform* row = transform()->parent())
            Seed_ = row->gameObject()->getComponentInChildren<seed_commodity>(true);
    engine::Text* t = text.get();
    if (!t) return;
    if (seed_commodity* card = Seed_.get()) card->fruit_name = t->text;
    t->text = wideOnly(t->text);
}

std::string shop_text_change::wideOnly(std::string_view name) {
    std::u32string kept;
    for (char32_t c : engine::decodeUtf8(name))
        if (c >= 0x80) kept += c;
    return engine::encodeUtf8(kept);
}

void shop_text_change::bind(engine::TypeBuilder<shop_text_change>& type) {
    type.field("text", &shop_text_change::text).field("Seed_", &shop_text_change::Seed_);
}
