/*
 * Listens for layout changes of the text on the same object and replaces the spaces in its string
 * each time. The listener is added in awake and removed in onDestroy by the stored id.
 */
#include "ui/TextSpace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "ui/NoBreakSpaces.h"

void TextSpace::awake() {
    text = getComponent<engine::Text>();
    // The callback holds a Ref, not a bare this, and does nothing once the component is gone.
    engine::Ref<TextSpace> self(this);
    if (engine::Text* t = text.get())
        listener_ = t->addLayoutChangedListener([self] {
            if (TextSpace* s = self.get()) s->OnTextChange();
        });
}

void TextSpace::onDestroy() {
    if (engine::Text* t = text.get()) t->removeLayoutChangedListener(listener_);
}

void TextSpace::OnTextChange() {
    if (engine::Text* t = text.get()) ui::replaceSpaces(t->text);
}

void TextSpace::bind(engine::TypeBuilder<TextSpace>& type) { type.method("OnTextChange", &TextSpace::OnTextChange); }
