/*
 * Replaces the spaces of the text on the same object whenever its layout changes. The subscription
 * lasts from awake to onDestroy, and listener_ is the id that ends it.
 */
#include "ui/Text_Space_Break.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "ui/NoBreakSpaces.h"

const std::string Text_Space_Break::no_breaking_space = ui::kNoBreakSpace;

void Text_Space_Break::awake() {
    text = getComponent<engine::Text>();
    // Captured in place of this, so a late callback finds null and does nothing.
    engine::Ref<Text_Space_Break> self(this);
    if (engine::Text* t = text.get())
        listener_ = t->addLayoutChangedListener([self] {
            if (Text_Space_Break* s = self.get()) s->OnTextChange();
        });
}

void Text_Space_Break::onDestroy() {
    // If awake found no text, nothing was registered and there is nothing to remove.
    if (engine::Text* t = text.get()) t->removeLayoutChangedListener(listener_);
}

void Text_Space_Break::OnTextChange() {
    if (engine::Text* t = text.get()) ui::replaceSpaces(t->text);
}

void Text_Space_Break::bind(engine::TypeBuilder<Text_Space_Break>& type) {
    type.method("OnTextChange", &Text_Space_Break::OnTextChange);
}
