#pragma once
// Selectable: the base of the controls. It takes presses only while interactable (its own
// flag and every canvas group above it), and becomes the current selection when pressed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

template <class T> class TypeBuilder;

class Selectable : public Component, public PointerHandler {
public:
    static void bind(TypeBuilder<Selectable>& type);

    bool interactable = true;
    Ref<Graphic> targetGraphic;

    bool isInteractable() const;
    bool isPressed() const { return pressed_; }

    bool handlesPointer(EventTriggerType type) const override;
    void onPointer(EventTriggerType type, PointerEventData& data) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other)
        : Component(other), PointerHandler(), interactable(other.interactable), targetGraphic(other.targetGraphic) {}
    virtual void onSelect() {}
    virtual void onDeselect() {}

private:
    bool pressed_ = false;
};

}  // namespace engine
