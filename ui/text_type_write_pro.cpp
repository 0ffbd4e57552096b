/*
 * Watches ShowText as a one-shot trigger: clearing it makes the next update prepare the text and
 * hand it to the shared typing routine.
 */
#include "ui/text_type_write_pro.h"

#include "engine/core/Registry.h"
#include "ui/text_typewriter.h"

namespace {

// The search resumes after the inserted text, so a replacement is never scanned again. `from` must
// not be empty.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

void text_type_write_pro::start() { text = getComponent<engine::Text>(); }

void text_type_write_pro::update() {
    if (ShowText) return;
    ShowText = true;
    // Edits string_ in place; typing it again finds nothing left to replace.
    replaceAll(string_, "</n>", "\n");
    replaceAll(string_, " ", "\u00A0");
    // A leftover stop request would end the new routine at its first step.
    text_typewriter::breakk = false;
    GetEnumerator = startRoutine(text_typewriter::text_typewrite(string_, text));
}

void text_type_write_pro::SetBreak() { stopRoutine(GetEnumerator); }

void text_type_write_pro::text_go_null() {
    if (engine::Text* t = text.get()) t->text.clear();
}

void text_type_write_pro::bind(engine::TypeBuilder<text_type_write_pro>& type) {
    type.field("string_", &text_type_write_pro::string_)
        .field("ShowText", &text_type_write_pro::ShowText)
        .method("SetBreak", &text_type_write_pro::SetBreak)
        .method("text_go_null", &text_type_write_pro::text_go_null);
}
