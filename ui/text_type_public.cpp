/*
 * Types a line into a text control on request. type_set() only raises a flag, which update turns
 * into a typing routine; speak_add_time() blocks further requests until its deadline passes and
 * update resets the counter.
 */
#include "ui/text_type_public.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "ui/ports/find_nubu_managerPort.h"

void text_type_public::start() {
    if (!get_text) get_text = getComponent<engine::Text>();
}

void text_type_public::update() {
    // While repeat is set, a request stays pending instead of being dropped.
    if (!repeat && go_type) {
        startRoutine(typing(text));
        go_type = false;
    }
    if (time < engine::Time::time()) speak_time = 0;
}

// The line is taken by value, so changing text while it types doesn't disturb the routine.
engine::Routine text_type_public::typing(std::string line) {
    std::u32string characters = engine::decodeUtf8(line);
    // Runs one step past the last index to show the full line: "abc" gives "", "a", "ab", "abc".
    // Cutting decoded characters keeps multi-byte ones whole.
    for (std::size_t i = 0; i <= characters.size(); ++i) {
        if (engine::Text* t = get_text.get())
            t->text = engine::encodeUtf8(std::u32string_view(characters).substr(0, i));
        co_await engine::waitSeconds(0.05);
    }
}

void text_type_public::type_set() {
    if (speak_time == 0) go_type = true;
}

void text_type_public::speak_add_time() {
    // Each call restarts the wait: at 30 s the bubble is quiet until 130 s.
    time = static_cast<float>(engine::Time::time()) + 100;
    speak_time += 1;
}

void text_type_public::text_null() {
    if (engine::Text* t = get_text.get()) t->text.clear();
}

void text_type_public::playerTalkFollowMusic() {
    engine::GameObject* manager = engine::GameObject::find("find_nubu_manager");
    auto* stage = manager ? manager->getComponent<find_nubu_managerPort>() : nullptr;
    engine::GameObject* talk = engine::GameObject::find("player_talk");
    auto* bubble = talk ? talk->getComponent<text_type_public>() : nullptr;
    // A missing stage counts as not listening and empties the bubble.
    if (!bubble) return;
    if (stage && stage->lis_music())
        bubble->type_set();
    else
        bubble->text_null();
}

void text_type_public::bind(engine::TypeBuilder<text_type_public>& type) {
    type.field("get_text", &text_type_public::get_text)
        .field("text", &text_type_public::text)
        .field("repeat", &text_type_public::repeat)
        .method("type_set", &text_type_public::type_set)
        .method("speak_add_time", &text_type_public::speak_add_time)
        .method("text_null", &text_type_public::text_null);
}
