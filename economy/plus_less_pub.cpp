/*
 * Steps a count that lives in the Text itself: value parses the shown string and show writes it
 * back, so no second copy can drift. plus and less make one step per call, while AddTouch and
 * ReduceTouch raise flags that update turns into repeated steps until AddUp or ReduceUp clears
 * them. start and plus copy max_count from the panel; update works with the copy it has.
 */
#include "economy/plus_less_pub.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "economy/UI_prop_info_manager.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace {

float now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

std::int32_t plus_less_pub::value() const {
    const engine::Text* t = count.get();
    if (!t) return 0;
    std::int32_t v = 0;
    // Text without a leading number, or one too big for 32 bits, counts as 0.
    const auto r = std::from_chars(t->text.data(), t->text.data() + t->text.size(), v);
    return r.ec == std::errc() ? v : 0;
}

void plus_less_pub::show(std::int32_t v) {
    if (engine::Text* t = count.get()) t->text = std::to_string(v);
}

void plus_less_pub::start() {
    if (UI_prop_info_manager* panel = manager.get()) max_count = panel->get_max_count;
}

void plus_less_pub::update() {
    const float t = now();
    // Pressed at 5.0, the first step comes after 6.0 and the next after 6.03.
    if (add_butt && t > down_time && t > add_speed) {
        const std::int32_t v = value();
        // With 10 shown and max_count 4 this gives 4, so a count above the stock is pulled down.
        show(std::min({v < kMostAtOnce ? v + 1 : v, max_count, kMostAtOnce}));
        add_speed = t + 0.03f;
    }
    if (reduce_but && t > down_time && t > add_speed) {
        show(std::max(value() - 1, 0));
        add_speed = t + 0.03f;
    }
}

void plus_less_pub::AddTouch() {
    add_butt = true;
    down_time = now() + 1;
}

void plus_less_pub::ReduceTouch() {
    reduce_but = true;
    down_time = now() + 1;
}

void plus_less_pub::plus() {
    if (UI_prop_info_manager* panel = manager.get()) max_count = panel->get_max_count;
    const std::int32_t v = value();
    if (v >= kMostAtOnce) {
        show(kMostAtOnce);
        return;
    }
    if (v + 1 <= max_count) show(v + 1);
}

void plus_less_pub::less() {
    const std::int32_t v = value();
    if (v - 1 >= 0) show(v - 1);
}

void plus_less_pub::bind(engine::TypeBuilder<plus_less_pub>& type) {
    type.field("count", &plus_less_pub::count)
        .field("max_count", &plus_less_pub::max_count)
        .field("manager", &plus_less_pub::manager)
        .method("AddTouch", &plus_less_pub::AddTouch)
        .method("AddUp", &plus_less_pub::AddUp)
        .method("ReduceTouch", &plus_less_pub::ReduceTouch)
        .method("ReduceUp", &plus_less_pub::ReduceUp)
        .method("plus", &plus_less_pub::plus)
        .method("less", &plus_less_pub::less);
}
