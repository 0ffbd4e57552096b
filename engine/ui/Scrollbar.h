#pragma once
// Scrollbar: a position (0..1) with a handle whose share of the bar is `size`; dragging
// the handle or pressing the bar moves it. Scroll views drive it and follow it.
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace engine {

template <class T> class TypeBuilder;

class Scrollbar : public Selectable {
public:
    static void bind(TypeBuilder<Scrollbar>& type);

    float value = 0;  // written directly by scene data (no notification)
    float size = 0.2f;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    EventList<float> onValueChanged;

    void setValue(float v);
    void setValueWithoutNotify(float v);

    bool handlesPointer(EventTriggerType type) const override;
    void onPointer(EventTriggerType type, PointerEventData& data) override;

protected:
    void start() override { setValueWithoutNotify(value); }

private:
    void updateVisuals();
};

}  // namespace engine
