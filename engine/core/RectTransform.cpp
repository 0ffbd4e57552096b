/*
 * Computes interface rectangles from the parent's rectangle, anchors, pivot and size delta, and
 * keeps the anchored and local positions in step. The local position is what the base transform
 * stores; the anchored one is a cache that sync() checks against the local position and parent
 * rectangle it was last measured with. Sizes never depend on positions, so rect() needs no sync.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/Registry.h"

namespace engine {

std::unique_ptr<Transform> RectTransform::cloneDetached() const {
    // The copy constructor is protected, so std::make_unique could not call it.
    return std::unique_ptr<Transform>(new RectTransform(*this));
}

Rect RectTransform::parentRect() const {
    if (auto* p = componentCast<const RectTransform>(parent())) return p->rect();
    // An empty rectangle puts the reference point at the parent's origin and leaves the size delta
    // as the whole size.
    return {};
}

// The pivot picks the point between the anchors: a parent 200 wide with its pivot centred has x =
// -100, so both anchors at 1 give 100.
Vector2 RectTransform::reference(const Rect& pr) const {
    return {pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::sync(const Rect& pr) const {
    Vector3 local = localPosition();
    Vector2 xy{local.x, local.y};
    auto* self = const_cast<RectTransform*>(this);
    // Tested before the parent's rectangle: if both changed, the new local position wins and the
    // anchored one is measured afresh.
    if (!synced_ || !(xy == syncedLocal_)) {
        // Moved through its local position (or first use): measure again.
        Vector2 ref = reference(pr);
        anchored_ = {xy.x - ref.x, xy.y - ref.y};
    } else if (!(pr == syncedParent_)) {
        // The parent's rectangle changed: keep the anchored position.
        Vector2 ref = reference(pr);
        xy = {ref.x + anchored_.x, ref.y + anchored_.y};
        // With both anchors at 1 and an anchored x of -10, a centred parent growing from 200 to
        // 300 wide moves the local x from 90 to 140.
        self->setLocalPosition({xy.x, xy.y, local.z});
    }
    syncedLocal_ = xy;
    syncedParent_ = pr;
    synced_ = true;
}

Vector2 RectTransform::anchoredPosition() const {
    sync();
    return anchored_;
}

void RectTransform::setAnchoredPosition(Vector2 p) {
    Rect pr = parentRect();
    Vector2 ref = reference(pr);
    Vector3 local = localPosition();
    setLocalPosition({ref.x + p.x, ref.y + p.y, local.z});
    anchored_ = p;
    // Recording the values just set keeps the next sync() from taking this for an outside move and
    // measuring again.
    syncedLocal_ = {ref.x + p.x, ref.y + p.y};
    syncedParent_ = pr;
    synced_ = true;
}

void RectTransform::setAnchorMin(Vector2 v) {
    // Read before the anchor changes, because a pending sync must use the old reference point.
    // Writing it back then moves the object so that its anchored position holds.
    Vector2 a = anchoredPosition();
    anchorMin_ = v;
    setAnchoredPosition(a);
}

void RectTransform::setAnchorMax(Vector2 v) {
    Vector2 a = anchoredPosition();
    anchorMax_ = v;
    setAnchoredPosition(a);
}

void RectTransform::setPivot(Vector2 v) {
    Vector2 a = anchoredPosition();
    pivot_ = v;
    setAnchoredPosition(a);
}

Vector2 RectTransform::size() const {
    Rect r = rect();
    return {r.width, r.height};
}

Rect RectTransform::rect() const { return rectIn(parentRect()); }

Rect RectTransform::rectIn(const Rect& pr) const {
    Vector2 s{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
              pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    // The pivot lies at the origin: a 100 by 100 size with a centred pivot gives {-50, -50, 100,
    // 100}.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// Solves rectIn() for the size delta: a width of 150 in a 200 wide parent with anchors 0 and 1
// gives -50.
void RectTransform::setSizeWithCurrentAnchors(Axis axis, float value) {
    Rect pr = parentRect();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = value - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = value - pr.height * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::getWorldCorners(Vector3 corners[4]) const {
    Rect r = rect();
    const Vector2 local[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    Vector3 origin = position();
    Quaternion q = rotation();
    Vector3 s = lossyScale();
    // Scale, then rotation, then translation.
    for (int i = 0; i < 4; ++i) corners[i] = origin + q.rotate({local[i].x * s.x, local[i].y * s.y, 0});
}

// Only the starting object asks for its parent's rectangle, which may walk up several ancestors;
// below it the rectangles are passed down.
void RectTransform::updateLayout() { updateLayout(parentRect()); }

void RectTransform::updateLayout(const Rect& parent) {
    sync(parent);
    const Rect own = rectIn(parent);
    // A child without a RectTransform ends the pass on its branch, so rectangles further below it
    // are not visited.
    for (Transform* c : children())
        if (auto* r = componentCast<RectTransform>(c)) r->updateLayout(own);
}

// The properties go through the setters. Since the anchor and pivot setters keep the anchored
// position, the order in which these are applied does not change the result.
void RectTransform::bind(TypeBuilder<RectTransform>& type) {
    type.property("anchorMin", &RectTransform::setAnchorMin)
        .property("anchorMax", &RectTransform::setAnchorMax)
        .property("pivot", &RectTransform::setPivot)
        .property("sizeDelta", &RectTransform::setSizeDelta)
        .property("anchoredPosition", &RectTransform::setAnchoredPosition);
}

}  // namespace engine
