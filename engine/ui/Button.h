#pragma once
// Button: calls its click list when a touch that pressed it lifts over it, while it is
// interactable. press() does the same from code.
#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T> class TypeBuilder;

class Button : public Selectable {
public:
    static void bind(TypeBuilder<Button>& type);

    EventList<> onClick;

    void press();

    bool handlesPointer(EventTriggerType type) const override;
    void onPointer(EventTriggerType type, PointerEventData& data) override;
};

}  // namespace engine
