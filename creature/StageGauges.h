#pragma once
// The gauges of the stage's tabs: a bar image whose fill is set and a text, both found by
// path below a tab root, read from the creature record every frame.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot.h"
#include "state/FloatText.h"
#include "state/earth_sql.h"

namespace creature {

inline void setGauge(engine::GameObject& tab, std::string_view bar, std::string_view label, float fill,
                     const std::string& text) {
    if (engine::Transform* b = tab.transform()->find(bar))
        if (auto* image = b->gameObject()->getComponent<engine::Image>()) image->fillAmount = fill;
    if (engine::Transform* l = tab.transform()->find(label))
        if (auto* t = l->gameObject()->getComponent<engine::Text>()) t->text = text;
}

// The value as its fill (value × 0.01) and its text (the value and "%").
inline void setPercentGauge(engine::GameObject& tab, std::string_view bar, std::string_view label,
                            const std::string& value, float number) {
    setGauge(tab, bar, label, number * 0.01f, value + "%");
}

inline void setPercentGauge(engine::GameObject& tab, std::string_view bar, std::string_view label, std::int32_t value) {
    setPercentGauge(tab, bar, label, std::to_string(value), static_cast<float>(value));
}

// Intimacy to two decimals, shown in its shortest form (57.50 shows 57.5).
inline float shownIntimacy(const Member_Mascot& m) {
    return FloatText::toFloat(m.mm_intimate.roundedHalfAwayFromZero(2));
}

inline std::string shortest(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

inline void setIntimacyGauge(engine::GameObject& tab, std::string_view bar, std::string_view label,
                             const Member_Mascot& m) {
    const float i = shownIntimacy(m);
    setPercentGauge(tab, bar, label, shortest(i), i);
}

// Health and satiety to the nearest whole number, a half going to the even neighbour.
inline std::int32_t wholeEven(const Decimal& d) { return FloatText::wholeHalfToEven(FloatText::toFloat(d)); }

// Living fruit in the belly store.
inline std::int32_t livingFruit() {
    std::int32_t count = 0;
    for (const Member_Harvest& row : earth_sql::pubMemberHarvest)
        if (row.mh_dead == 0) count += row.mh_count;
    return count;
}

// The belly: fill fruit / capacity (0 without a capacity), text capacity " / " fruit.
inline void setBellyGauge(engine::GameObject& tab, std::string_view bar, std::string_view label, const Member_Mascot& m,
                          std::int32_t fruit) {
    const float fill = m.mm_capacity > 0 ? static_cast<float>(fruit) / static_cast<float>(m.mm_capacity) : 0.0f;
    setGauge(tab, bar, label, fill, std::to_string(m.mm_capacity) + " / " + std::to_string(fruit));
}

}  // namespace creature
