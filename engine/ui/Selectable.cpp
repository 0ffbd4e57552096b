/*
 * Decides whether a control accepts input and follows its pressed state. A press must pass
 * isInteractable before it marks the control and selects its object; Select and Deselect events go
 * to the hooks that derived controls override.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::isInteractable() const {
    if (!interactable) return false;
    // Walks from the object up to the root. In an enabled group a refusal is tested before
    // ignoreParentGroups, so a group with both set still refuses; otherwise ignoreParentGroups
    // ends the walk and higher groups no longer count.
    for (Transform* t = transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

bool Selectable::handlesPointer(EventTriggerType type) const {
    return type == EventTriggerType::PointerDown || type == EventTriggerType::PointerUp ||
           type == EventTriggerType::PointerEnter || type == EventTriggerType::PointerExit ||
           type == EventTriggerType::Select || type == EventTriggerType::Deselect;
}

void Selectable::onPointer(EventTriggerType type, PointerEventData&) {
    switch (type) {
        case EventTriggerType::PointerDown:
            if (!isInteractable()) return;
            pressed_ = true;
            EventSystem::setSelected(gameObject());
            break;
        // Release is not gated by isInteractable, so a control disabled while held does not stay
        // pressed.
        case EventTriggerType::PointerUp:
            pressed_ = false;
            break;
        case EventTriggerType::Select:
            onSelect();
            break;
        case EventTriggerType::Deselect:
            onDeselect();
            break;
        default:
            break;
    }
}

void Selectable::bind(TypeBuilder<Selectable>& type) {
    type.field("interactable", &Selectable::interactable).field("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace engine
