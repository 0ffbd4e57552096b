/*
 * Moves a content rectangle inside a view from three sources: pointer drags, scrollbar listeners
 * and the motion in lateUpdate. Limits come from bounds, which gives both rectangles, and
 * offsetFor, which gives the shift that brings the content back to the view's edges. During a drag
 * onPointer places the content while lateUpdate measures its speed; after release lateUpdate
 * carries the motion on. lateUpdate also brings scrollbars and listeners up to date once the
 * anchored position has changed. dragging_ decides who is in charge, so it gates both the free
 * motion and the scrollbar listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawList.h"

namespace engine {

namespace {

// Resistance for pulling past an edge: the result keeps the sign of over and nears viewSize
// without reaching it. With viewSize 100, over 100 gives (1 - 1 / 1.55) * 100, about 35, and over
// 1000 about 85.
float rubber(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// One step of a critically damped spring. The caller must keep speed between frames, as it is the
// spring's state; e approximates exp(-x), so a long frame does not make the motion explode.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that reaches or passes the target ends on it at rest, so the spring does not swing
    // back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

// delta shifts the content only in the result, which lets offsetFor test a move before it is made.
// The content's local position is read as view coordinates, so the content is expected directly
// under the view. Without content both rectangles are equal and nothing counts as out of place.
void ScrollRect::bounds(Rect& c, Rect& v, Vector2 delta) const {
    RectTransform* vw = view();
    RectTransform* ct = content.get();
    v = vw ? vw->rect() : Rect{};
    if (!ct) {
        c = v;
        return;
    }
    Rect r = ct->rect();
    Vector3 p = ct->localPosition(), s = ct->localScale();
    c = {p.x + r.x * s.x + delta.x, p.y + r.y * s.y + delta.y, r.width * s.x, r.height * s.y};
    // A content smaller than the view is taken as view-sized, around its pivot.
    Vector2 pivot = ct->pivot();
    // Content 60 wide with pivot.x 0.5 in a view 100 wide starts 20 further left and counts as 100
    // wide.
    if (c.width < v.width) {
        c.x -= (v.width - c.width) * pivot.x;
        c.width = v.width;
    }
    if (c.height < v.height) {
        c.y -= (v.height - c.height) * pivot.y;
        c.height = v.height;
    }
}

// Since bounds makes the content at least as large as the view, a gap can open on only one side of
// an axis, and the first matching test settles it. With the view's left edge at 0 and the
// content's at 30, off.x is -30.
Vector2 ScrollRect::offsetFor(Vector2 delta) const {
    Vector2 off;
    if (movementType == MovementType::Unrestricted) return off;
    Rect c, v;
    bounds(c, v, delta);
    if (horizontal) {
        if (c.xMin() > v.xMin())
            off.x = v.xMin() - c.xMin();
        else if (c.xMax() < v.xMax())
            off.x = v.xMax() - c.xMax();
    }
    if (vertical) {
        if (c.yMax() < v.yMax())
            off.y = v.yMax() - c.yMax();
        else if (c.yMin() > v.yMin())
            off.y = v.yMin() - c.yMin();
    }
    return off;
}

void ScrollRect::setContentPosition(Vector2 p) {
    RectTransform* ct = content.get();
    if (!ct) return;
    Vector2 now = ct->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (!(p == now)) ct->setAnchoredPosition(p);
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect c, v;
    bounds(c, v);
    Vector2 n;
    // Share of the excess lying left of the view: content 300 wide starting at -50, in a view 100
    // wide starting at 0, gives 50 / 200 = 0.25. Without excess there is nothing to divide by, so
    // the answer is 0 or 1.
    n.x = c.width > v.width ? (v.xMin() - c.xMin()) / (c.width - v.width) : (v.xMin() > c.xMin() ? 1.0f : 0.0f);
    n.y = c.height > v.height ? (v.yMin() - c.yMin()) / (c.height - v.height) : (v.yMin() > c.yMin() ? 1.0f : 0.0f);
    return n;
}

void ScrollRect::setNormalizedPosition(Vector2 n) {
    RectTransform* ct = content.get();
    if (!ct) return;
    Rect c, v;
    bounds(c, v);
    Vector2 p = ct->anchoredPosition();
    // Inverse of normalizedPosition, applied as a shift. For content 300 wide at -50 in a view 100
    // wide at 0, n.x 0.5 wants the left edge at -100, so the position moves by -50. An axis
    // without excess stays put.
    if (c.width > v.width) p.x += (v.xMin() - (c.width - v.width) * n.x) - c.xMin();
    if (c.height > v.height) p.y += (v.yMin() - (c.height - v.height) * n.y) - c.yMin();
    ct->setAnchoredPosition(p);
    // Leftover speed would carry the content away from the requested position.
    velocity = {};
}

bool ScrollRect::handlesPointer(EventTriggerType type) const {
    return type == EventTriggerType::InitializePotentialDrag || type == EventTriggerType::BeginDrag ||
           type == EventTriggerType::Drag || type == EventTriggerType::EndDrag || type == EventTriggerType::Scroll;
}

void ScrollRect::onPointer(EventTriggerType type, PointerEventData& data) {
    RectTransform* vw = view();
    RectTransform* ct = content.get();
    if (!vw || !ct || !isActiveAndEnabled()) return;
    Vector2 local;
    switch (type) {
        case EventTriggerType::InitializePotentialDrag:
            velocity = {};
            break;
        case EventTriggerType::BeginDrag:
            if (!DrawList::screenPointToLocal(*vw, data.position, local)) return;
            // Each Drag is computed from these two starts, not from the previous event, so errors
            // do not add up over the gesture.
            pointerStart_ = local;
            contentStart_ = ct->anchoredPosition();
            dragging_ = true;
            break;
        case EventTriggerType::Drag: {
            if (!dragging_ || !DrawList::screenPointToLocal(*vw, data.position, local)) return;
            Vector2 pos = contentStart_ + (local - pointerStart_);
            // offsetFor expects a shift from the present position, hence the subtraction.
            Vector2 off = offsetFor(pos - ct->anchoredPosition());
            pos = pos + off;
            if (movementType == MovementType::Elastic) {
                Rect c, v;
                bounds(c, v);
                // pos now sits on the edge; taking away the damped pull lets it go past. Pulled
                // 100 beyond the left edge of a view 100 wide, off.x is -100 and rubber about -35,
                // so the content ends 35 past the edge.
                if (off.x != 0) pos.x -= rubber(off.x, v.width);
                if (off.y != 0) pos.y -= rubber(off.y, v.height);
            }
            setContentPosition(pos);
            break;
        }
        case EventTriggerType::EndDrag:
            dragging_ = false;
            break;
        default:
            break;
    }
}

void ScrollRect::start() {
    // Moving a scrollbar moves the content.
    Ref<ScrollRect> self(this);
    // The callbacks hold a Ref and test it at each call instead of using this. They do nothing
    // during a drag, where the pointer alone places the content.
    if (Scrollbar* h = horizontalScrollbar.get())
        h->onValueChanged.addListener([self](float v) {
            if (ScrollRect* s = self.get(); s && !s->dragging_) s->setHorizontalNormalizedPosition(v);
        });
    if (Scrollbar* v = verticalScrollbar.get())
        v->onValueChanged.addListener([self](float value) {
            if (ScrollRect* s = self.get(); s && !s->dragging_) s->setVerticalNormalizedPosition(value);
        });
}

void ScrollRect::lateUpdate() {
    RectTransform* ct = content.get();
    if (!ct) return;
    float dt = static_cast<float>(Time::unscaledDeltaTime());
    Vector2 off = offsetFor({});
    if (!dragging_ && dt > 0 && (!(off == Vector2{}) || !(velocity == Vector2{}))) {
        Vector2 pos = ct->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? pos.x : pos.y;
            float& vel = axis == 0 ? velocity.x : velocity.y;
            float o = axis == 0 ? off.x : off.y;
            if (movementType == MovementType::Elastic && o != 0) {
                p = smoothDamp(p, p + o, vel, elasticity, dt);
                if (std::fabs(vel) < 1) vel = 0;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.135, a speed of 1000 falls to 135 in that time.
                vel *= std::pow(decelerationRate, dt);
                if (std::fabs(vel) < 1) vel = 0;
                p += vel * dt;
            } else {
                vel = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Inertia may have crossed an edge in this step, so the new position is corrected
            // before it is applied.
            Vector2 clampOff = offsetFor(pos - ct->anchoredPosition());
            pos = pos + clampOff;
        }
        setContentPosition(pos);
    }
    if (dragging_ && inertia && dt > 0) {
        Vector2 now = ct->anchoredPosition();
        Vector2 v = (now - prevContent_) * (1 / dt);
        // Blends the measured speed in over about a tenth of a second: at dt 0.02 a frame
        // contributes a fifth. The content then leaves the drag at its recent speed, not at one
        // frame's jitter.
        velocity = velocity + (v - velocity) * std::min(dt * 10, 1.0f);
    }
    Vector2 now = ct->anchoredPosition();
    // The first pass only records the position and sets the scrollbars; later changes also notify.
    if (!hasLast_ || !(now == lastPosition_)) {
        syncScrollbars();
        if (hasLast_) onValueChanged.invoke(normalizedPosition());
        lastPosition_ = now;
        hasLast_ = true;
    }
    prevContent_ = now;
}

void ScrollRect::syncScrollbars() {
    Rect c, v;
    bounds(c, v);
    Vector2 n = normalizedPosition();
    if (Scrollbar* h = horizontalScrollbar.get()) {
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25. The
        // values are set without notifying, or the listeners from start would move the content
        // again.
        h->size = c.width > 0 ? std::clamp(v.width / c.width, 0.0f, 1.0f) : 1;
        h->setValueWithoutNotify(n.x);
    }
    if (Scrollbar* s = verticalScrollbar.get()) {
        s->size = c.height > 0 ? std::clamp(v.height / c.height, 0.0f, 1.0f) : 1;
        s->setValueWithoutNotify(n.y);
    }
}

void ScrollRect::bind(TypeBuilder<ScrollRect>& type) {
    type.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .field("onValueChanged", &ScrollRect::onValueChanged)
        .method("StopMovement", &ScrollRect::stopMovement);
}

}  // namespace engine
