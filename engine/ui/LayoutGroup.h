#pragma once
// LayoutGroup: the base of the layout groups, which place the active children of their rectangle in sibling order, one after
// the other (HorizontalLayoutGroup: left to right, VerticalLayoutGroup: top to bottom),
// inside the padding and with spacing between them. With childControlWidth / Height the
// group also sizes the children to their preferred size (stretched to the free space
// with childForceExpand). Children are anchored to the group's top-left corner.
// The layout runs in the layout pass (LayoutRebuilder).
#include "engine/core/Component.h"
#include "engine/draw/TextLayout.h"

namespace engine {

class RectTransform;

struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;
};

template <class T> class TypeBuilder;

class LayoutGroup : public Component {
public:
    static void bind(TypeBuilder<LayoutGroup>& type);

    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

    // Size the group needs for its children along an axis (0: width, 1: height).
    float preferredSize(int axis) const;
    void arrange();

protected:
    explicit LayoutGroup(int axis) : axis_(axis) {}
    LayoutGroup(const LayoutGroup&) = default;

private:
    int axis_;  // 0: horizontal, 1: vertical
};

// The size an interface object asks for along an axis: its layout group's, its text's,
// its image's sprite, or its present size.
float preferredLayoutSize(RectTransform& rect, int axis);

}  // namespace engine
