#pragma once
// Slider: a value between minValue and maxValue set by pressing or dragging along the
// control; the fill rectangle stretches to the value and the handle sits at it.
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

template <class T> class TypeBuilder;

class Slider : public Selectable {
public:
    static void bind(TypeBuilder<Slider>& type);

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;  // written directly by scene data (no notification)
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    EventList<float> onValueChanged;

    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float v) { setValue(minValue + (maxValue - minValue) * v); }

    bool handlesPointer(EventTriggerType type) const override;
    void onPointer(EventTriggerType type, PointerEventData& data) override;

protected:
    void start() override { setValueWithoutNotify(value); }

private:
    float clampValue(float v) const;
    void updateVisuals();
    void follow(const PointerEventData& data);
};

}  // namespace engine
