#pragma once
// Toggle: an on/off switch flipped by a click. Its graphic (the check mark) shows while
// it is on; setIsOn() tells the value-changed list when the value changes.
#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T> class TypeBuilder;

class Toggle : public Selectable {
public:
    static void bind(TypeBuilder<Toggle>& type);

    bool isOn = true;  // written directly by scene data (no notification)
    Ref<Graphic> graphic;
    EventList<bool> onValueChanged;

    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    bool handlesPointer(EventTriggerType type) const override;
    void onPointer(EventTriggerType type, PointerEventData& data) override;

protected:
    void start() override { setIsOnWithoutNotify(isOn); }
};

}  // namespace engine
