/*
 * Steps the purchase count with plus and minus buttons. Pressing sets a deadline one second ahead:
 * release before it counts as a single step, while holding past it lets update repeat the step.
 * Both ways go through count_judge, which reads the field, limits the number and writes it back.
 */
#include "economy/count_con_public.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "economy/ui_shop_manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "ui/ui_message_manager.h"

namespace {

float now() { return static_cast<float>(engine::Time::time()); }

template <class T> T* named(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<T>() : nullptr;
}

}  // namespace

void count_con_public::start() {
    shop_Manager = named<ui_shop_manager>("ui_shop_manager");
    ui_Message_Manager = named<ui_message_manager>("ui_message_manager");
}

void count_con_public::update() {
    const float t = now();
    if (add_go && t > down_time && t > time) {
        count_judge(+1);
        // Repeats come at least 0.03 seconds apart, and at most once per frame.
        time = t + 0.03f;
    }
    if (reduce_go && t > down_time && t > time) {
        count_judge(-1);
        time = t + 0.03f;
    }
}

void count_con_public::fruit_add_down() {
    down_time = now() + 1;
    add_go = true;
}

void count_con_public::fruit_add_up() {
    if (now() < down_time) count_judge(+1);
    down_time = 0;
    add_go = false;
}

void count_con_public::fruit_reduce_down() {
    down_time = now() + 1;
    reduce_go = true;
}

void count_con_public::fruit_reduce_up() {
    if (now() < down_time) count_judge(-1);
    reduce_go = false;
}

void count_con_public::count_judge(int i) {
    // Once the limit message has been raised, further steps are ignored.
    if (messge) return;
    engine::InputField* field = con_text.get();
    if (!field) return;
    std::int32_t v = 0;
    const std::string& text = field->text;
    // Empty, non-numeric or out-of-range text counts as 0, but leading digits are accepted: "12a"
    // reads as 12.
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec != std::errc()) {
        engine::Log::info("purchase count is not a number: ", text);
        v = 0;
    }
    if (__builtin_add_overflow(v, i, &v)) v = i > 0 ? INT32_MAX : 0;
    // Read again at each step, so the limit follows the shop's current value.
    if (ui_shop_manager* shop = shop_Manager.get()) max_count = shop->Max_count;
    // With a limit of 5, plus on 5 gives 6, which is cut to 5 and raises the message. A typed 10
    // does the same on minus, since 9 is still too many.
    if (v > max_count) {
        v = max_count;
        if (ui_message_manager* box = ui_Message_Manager.get()) {
            box->setMessageText("錢幣不夠");
            box->setCancel(false);
            box->setTouchProMode(3);
            box->call_message();
        }
        messge = true;
    }
    // Comes after the cap, so a negative limit also ends at 0.
    if (v < 0) v = 0;
    field->setTextWithoutNotify(std::to_string(v));
}

void count_con_public::bind(engine::TypeBuilder<count_con_public>& type) {
    type.field("con_text", &count_con_public::con_text)
        .method("fruit_add_down", &count_con_public::fruit_add_down)
        .method("fruit_add_up", &count_con_public::fruit_add_up)
        .method("fruit_reduce_down", &count_con_public::fruit_reduce_down)
        .method("fruit_reduce_up", &count_con_public::fruit_reduce_up);
}
