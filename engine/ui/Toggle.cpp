/*
 * Keeps a switch's value and its graphic's enabled state in step. A click reaches setIsOn(), which
 * goes through setIsOnWithoutNotify(); start() calls the latter too, so a value written by scene
 * data also reaches the graphic.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Registry.h"

namespace engine {

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn = on;
    if (Graphic* g = graphic.get()) g->setEnabled(on);
}

void Toggle::setIsOn(bool on) {
    // Compared before the write, which would make both equal; listeners run after isOn and the
    // graphic are updated.
    bool changed = on != isOn;
    setIsOnWithoutNotify(on);
    if (changed) onValueChanged.invoke(on);
}

bool Toggle::handlesPointer(EventTriggerType type) const {
    return type == EventTriggerType::PointerClick || Selectable::handlesPointer(type);
}

void Toggle::onPointer(EventTriggerType type, PointerEventData& data) {
    if (type != EventTriggerType::PointerClick) {
        Selectable::onPointer(type, data);
        return;
    }
    if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn);
}

void Toggle::bind(TypeBuilder<Toggle>& type) {
    type.inherit(&Selectable::bind)
        .field("isOn", &Toggle::isOn)
        .field("graphic", &Toggle::graphic)
        .field("onValueChanged", &Toggle::onValueChanged);
}

}  // namespace engine
