/*
 * Keeps a value within its limits, shows it through the anchors of the fill and handle, and sets
 * it from the pointer. A press or drag runs through follow, setNormalizedValue and setValue, which
 * clamps, redraws and then notifies. The pointer path and updateVisuals both flip the normalized
 * value for reversed directions and must agree.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/draw/DrawList.h"

namespace engine {

float Slider::clampValue(float v) const {
    // The limits may be given in either order, while std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Swapped limits work, since both differences change sign:
    // minValue 10, maxValue 0 and value 7.5 give 0.25.
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setValueWithoutNotify(float v) {
    value = clampValue(v);
    updateVisuals();
}

void Slider::setValue(float v) {
    float before = value;
    setValueWithoutNotify(v);
    // Compared after clamping and rounding, so dragging on past an end or within one whole step
    // does not notify again.
    if (value != before) onValueChanged.invoke(value);
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto set = [axis](Vector2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // The fill stretches from the end where the value starts: n 0.3 spans 0 to 0.3, or 0.7 to
        // 1 when reversed.
        if (reversed)
            set(lo, 1 - n);
        else
            set(hi, n);
        fill->setAnchorMin(lo);
        fill->setAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Both anchors meet at the value, so the handle keeps its own length along the axis.
        float at = reversed ? 1 - n : n;
        set(lo, at);
        set(hi, at);
        handle->setAnchorMin(lo);
        handle->setAnchorMax(hi);
    }
}

void Slider::follow(const PointerEventData& data) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    Vector2 local;
    if (!rt || !DrawList::screenPointToLocal(*rt, data.position, local)) return;
    Rect r = rt->rect();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    float span = vertical ? r.height : r.width;
    if (span <= 0) return;
    // With a span of 200, a pointer 50 from the left gives 0.25, or 0.75 for RightToLeft. Between
    // limits 0 and 10, 0.25 becomes the value 2.5, or 3 with wholeNumbers.
    float n = std::clamp(vertical ? (local.y - r.y) / span : (local.x - r.x) / span, 0.0f, 1.0f);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1 - n;
    setNormalizedValue(n);
}

bool Slider::handlesPointer(EventTriggerType type) const {
    return type == EventTriggerType::Drag || type == EventTriggerType::InitializePotentialDrag ||
           Selectable::handlesPointer(type);
}

void Slider::onPointer(EventTriggerType type, PointerEventData& data) {
    Selectable::onPointer(type, data);
    if (!isInteractable()) return;
    if (type == EventTriggerType::PointerDown || type == EventTriggerType::Drag) follow(data);
}

void Slider::bind(TypeBuilder<Slider>& type) {
    type.inherit(&Selectable::bind)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged);
}

}  // namespace engine
