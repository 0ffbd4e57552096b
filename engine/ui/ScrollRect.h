#pragma once
// ScrollRect: a content rectangle dragged inside a viewport. Movement types: unrestricted
// (free), elastic (may be pulled past its edges and springs back), clamped (stops at its
// edges). A released drag keeps moving with inertia. Scrollbars and the normalized
// position (0: left / bottom, 1: right / top) follow the content.
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

template <class T> class TypeBuilder;

class ScrollRect : public Component, public PointerHandler {
public:
    static void bind(TypeBuilder<ScrollRect>& type);

    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: its own rectangle
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    EventList<Vector2> onValueChanged;

    Vector2 velocity;

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalizedPosition().y}); }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }
    void stopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    bool handlesPointer(EventTriggerType type) const override;
    void onPointer(EventTriggerType type, PointerEventData& data) override;

protected:
    void start() override;
    void lateUpdate() override;

private:
    RectTransform* view() const;
    // Content and view rectangles in the view's local plane (content at least view-sized).
    void bounds(Rect& contentBounds, Rect& viewBounds, Vector2 delta = {}) const;
    Vector2 offsetFor(Vector2 delta) const;
    void setContentPosition(Vector2 p);
    void syncScrollbars();

    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_;
    Vector2 lastPosition_;
    bool hasLast_ = false;
    Vector2 prevContent_;
};

}  // namespace engine
