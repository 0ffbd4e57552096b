#pragma once
// RectTransform: the transform of interface objects. Besides the local placement it has
// anchors (0..1 of the parent's rectangle), a pivot (0..1 of its own rectangle) and a
// size delta; the rectangle's size is the anchored span of the parent plus the size delta.
//
// The anchored position is the local position measured from the anchors' reference point.
// Both stay in step: setting either moves the object, and when the parent's rectangle
// changes the object keeps its anchored position (its local position follows at the next
// read of the anchored position or the next layout pass, see updateLayout()).
// An object whose parent is not a RectTransform measures from the parent's origin.
#include "engine/core/Transform.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the bottom-left corner
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

template <class T> class TypeBuilder;

class RectTransform : public Transform {
public:
    static void bind(TypeBuilder<RectTransform>& type);

    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;
    std::unique_ptr<Transform> cloneDetached() const override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setPivot(Vector2 v);
    void setSizeDelta(Vector2 v) { sizeDelta_ = v; }

    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 p);

    // The rectangle in local coordinates (its pivot at the origin).
    Rect rect() const;
    Vector2 size() const;
    // Sets the width or height keeping the anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // The four corners in world coordinates: bottom-left, top-left, top-right, bottom-right.
    void getWorldCorners(Vector3 corners[4]) const;

    // Brings this object and its descendants up to date with their parents' rectangles.
    void updateLayout();

protected:
    RectTransform(const RectTransform&) = default;

private:
    Rect parentRect() const;
    // rect() within a parent of that rectangle.
    Rect rectIn(const Rect& parent) const;
    Vector2 reference(const Rect& parent) const;
    void sync() const { sync(parentRect()); }
    void sync(const Rect& parent) const;
    // The layout pass handing each child its parent's rectangle, measured once.
    void updateLayout(const Rect& parent);

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
    // What the anchored position was last measured against.
    mutable Vector2 anchored_;
    mutable Vector2 syncedLocal_;
    mutable Rect syncedParent_;
    mutable bool synced_ = false;
};

}  // namespace engine
