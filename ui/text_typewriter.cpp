/*
 * Types growing prefixes of a text, polling one stop flag shared by all its routines.
 */
#include "ui/text_typewriter.h"

#include "engine/core/Utf8.h"

bool text_typewriter::breakk = false;

engine::Routine text_typewriter::text_typewrite(std::string n, engine::Ref<engine::Text> control) {
    std::u32string characters = engine::decodeUtf8(n);
    for (std::size_t i = 0; i <= characters.size(); ++i) {
        if (engine::Text* t = control.get()) t->text = engine::encodeUtf8(std::u32string_view(characters).substr(0, i));
        // Checked after the prefix is written, so the text keeps what was typed so far.
        if (breakk) {
            breakk = false;
            co_return;
        }
        co_await engine::waitSeconds(0.05);
    }
}
