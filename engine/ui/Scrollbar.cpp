/*
 * Keeps a position between 0 and 1, shows it through the handle's anchors and turns pointer
 * positions back into it. setValue goes through setValueWithoutNotify, so both clamp and redraw,
 * but only setValue tells listeners, and only on a change. updateVisuals and onPointer apply size
 * and direction in opposite senses, so they must be changed together.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/draw/DrawList.h"

namespace engine {

void Scrollbar::setValueWithoutNotify(float v) {
    value = std::clamp(v, 0.0f, 1.0f);
    updateVisuals();
}

void Scrollbar::setValue(float v) {
    float before = value;
    setValueWithoutNotify(v);
    if (value != before) onValueChanged.invoke(value);
}

void Scrollbar::updateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    float s = std::clamp(size, 0.0f, 1.0f);
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // The handle takes s of the bar, so its start travels over the remaining 1 - s: value 0.5 with
    // size 0.2 gives anchors 0.4 and 0.6.
    float start = (reversed ? 1 - value : value) * (1 - s);
    Vector2 lo{0, 0}, hi{1, 1};
    (vertical ? lo.y : lo.x) = start;
    (vertical ? hi.y : hi.x) = start + s;
    handle->setAnchorMin(lo);
    handle->setAnchorMax(hi);
}

bool Scrollbar::handlesPointer(EventTriggerType type) const {
    return type == EventTriggerType::Drag || type == EventTriggerType::InitializePotentialDrag ||
           Selectable::handlesPointer(type);
}

void Scrollbar::onPointer(EventTriggerType type, PointerEventData& data) {
    Selectable::onPointer(type, data);
    if (!isInteractable() || (type != EventTriggerType::PointerDown && type != EventTriggerType::Drag)) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    Vector2 local;
    if (!rt || !DrawList::screenPointToLocal(*rt, data.position, local)) return;
    Rect r = rt->rect();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    float span = (vertical ? r.height : r.width) * (1 - std::clamp(size, 0.0f, 1.0f));
    // A handle that fills the bar has no room to travel, and the division below needs a positive
    // span.
    if (span <= 0) return;
    float along = vertical ? local.y - r.y : local.x - r.x;
    float handle = (vertical ? r.height : r.width) * size;
    // Centers the handle on the pointer: on a bar 100 long with size 0.2, a pointer at 60 gives
    // (60 - 10) / 80 = 0.625.
    float n = std::clamp((along - handle / 2) / span, 0.0f, 1.0f);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1 - n;
    setValue(n);
}

void Scrollbar::bind(TypeBuilder<Scrollbar>& type) {
    type.inherit(&Selectable::bind)
        .field("value", &Scrollbar::value)
        .field("size", &Scrollbar::size)
        .field("direction", &Scrollbar::direction)
        .field("handleRect", &Scrollbar::handleRect)
        .field("onValueChanged", &Scrollbar::onValueChanged);
}

}  // namespace engine
