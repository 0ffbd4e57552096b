/*
 * Routes pointer clicks to the click list and leaves other pointer events to Selectable. Clicks
 * from touches and calls from code both go through press(), so a disabled, inactive or
 * non-interactable button stays silent either way.
 */
#include "engine/ui/Button.h"

#include "engine/core/Registry.h"

namespace engine {

void Button::press() {
    if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

bool Button::handlesPointer(EventTriggerType type) const {
    return type == EventTriggerType::PointerClick || Selectable::handlesPointer(type);
}

void Button::onPointer(EventTriggerType type, PointerEventData& data) {
    if (type == EventTriggerType::PointerClick)
        press();
    else
        Selectable::onPointer(type, data);
}

void Button::bind(TypeBuilder<Button>& type) {
    type.inherit(&Selectable::bind).field("onClick", &Button::onClick).method("Press", &Button::press);
}

}  // namespace engine
