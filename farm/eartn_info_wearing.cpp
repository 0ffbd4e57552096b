/*
 * Reads the number back from the shown percentage text and switches the sign by it; a set
 * fertiliser text takes precedence over water.
 */
#include "farm/eartn_info_wearing.h"

#include <limits>
#include "engine/core/Registry.h"

bool eartn_info_wearing::readNumber(const std::string& text, int& n) {
    long long value = 0;
    bool any = false;
    for (char c : text) {
        // Signs and points are skipped too, so "4.5" reads as 45.
        if (c < '0' || c > '9') continue;
        any = true;
        // Stops growing once past the int range, so the wider type cannot overflow.
        if (value < std::numeric_limits<int>::max()) value = value * 10 + (c - '0');
    }
    if (!any) return false;
    n = value > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(value);
    return true;
}

void eartn_info_wearing::update() {
    const engine::Text* text = muck ? muck.get() : water.get();
    engine::SpriteRenderer* sign = sprr.get();
    int n = 0;
    // Without a digit the sign keeps its last state.
    if (!text || !sign || !readNumber(text->text, n)) return;
    sign->setEnabled(muck ? muckWarns(n) : waterWarns(n));
}

void eartn_info_wearing::bind(engine::TypeBuilder<eartn_info_wearing>& type) {
    type.field("water", &eartn_info_wearing::water)
        .field("muck", &eartn_info_wearing::muck)
        .field("sprr", &eartn_info_wearing::sprr);
}
