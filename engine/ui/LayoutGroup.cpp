/*
 * Places a group's active children in a row or a column and works out the size the group would
 * like. Both preferredSize and arrange measure controlled children with preferredLayoutSize, which
 * calls preferredSize again for a nested group, so sizes are gathered from the innermost group
 * outwards. arrange then overwrites the anchors, size and position of those children. The main
 * axis is horizontal when axis_ is 0 and vertical otherwise.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Inactive children and those without a RectTransform are left out, so they take neither room nor
// spacing.
std::vector<RectTransform*> layoutChildren(const Transform* t) {
    std::vector<RectTransform*> out;
    for (Transform* c : t->children())
        if (auto* r = componentCast<RectTransform>(c); r && r->gameObject()->activeSelf()) out.push_back(r);
    return out;
}
}  // namespace

// The first enabled source wins, so an object with both a group and a background image is sized by
// its children, not by the picture. With no such source it keeps its current size.
float preferredLayoutSize(RectTransform& rect, int axis) {
    GameObject* g = rect.gameObject();
    if (LayoutGroup* group = g->getComponent<LayoutGroup>(); group && group->enabled())
        return group->preferredSize(axis);
    if (Text* text = g->getComponent<Text>(); text && text->enabled())
        return axis == 0 ? text->preferredWidth() : text->preferredHeight();
    if (Image* image = g->getComponent<Image>(); image && image->enabled() && image->sprite)
        return static_cast<float>(axis == 0 ? image->sprite->rect.w : image->sprite->rect.h);
    Vector2 s = rect.size();
    return axis == 0 ? s.x : s.y;
}

float LayoutGroup::preferredSize(int axis) const {
    auto children = layoutChildren(transform());
    float pad =
        axis == 0 ? static_cast<float>(padding.left + padding.right) : static_cast<float>(padding.top + padding.bottom);
    float total = 0;
    for (RectTransform* c : children) {
        bool control = axis == 0 ? childControlWidth : childControlHeight;
        Vector2 s = c->size();
        float size = control ? preferredLayoutSize(*c, axis) : (axis == 0 ? s.x : s.y);
        // Sizes add up along the main axis, while across it the largest counts: children of 30 and
        // 50 with a spacing of 10 want 90 along and 50 across, before padding.
        total = axis == axis_ ? total + size : std::max(total, size);
    }
    if (axis == axis_ && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return total + pad;
}

void LayoutGroup::arrange() {
    auto* own = componentCast<RectTransform>(transform());
    if (!own) return;
    auto children = layoutChildren(own);
    Vector2 area = own->size();
    float innerW = area.x - static_cast<float>(padding.left + padding.right);
    float innerH = area.y - static_cast<float>(padding.top + padding.bottom);
    // Sizes first.
    std::vector<Vector2> sizes;
    for (RectTransform* c : children) {
        Vector2 s = c->size();
        if (childControlWidth) s.x = preferredLayoutSize(*c, 0);
        if (childControlHeight) s.y = preferredLayoutSize(*c, 1);
        sizes.push_back(s);
    }
    float used = 0;
    for (const Vector2& s : sizes) used += axis_ == 0 ? s.x : s.y;
    if (sizes.size() > 1) used += spacing * static_cast<float>(sizes.size() - 1);
    // With a width of 200, padding of 10 on both sides and two children of 50 spaced by 10, this
    // is 180 - 110 = 70. It goes negative when the children do not fit.
    float free = (axis_ == 0 ? innerW : innerH) - used;
    // Expanding changes a child's size, so it applies only where the group also controls that
    // size.
    bool expandMain =
        axis_ == 0 ? childForceExpandWidth && childControlWidth : childForceExpandHeight && childControlHeight;
    bool expandCross =
        axis_ == 0 ? childForceExpandHeight && childControlHeight : childForceExpandWidth && childControlWidth;
    if (expandMain && free > 0 && !sizes.empty()) {
        for (Vector2& s : sizes) (axis_ == 0 ? s.x : s.y) += free / static_cast<float>(sizes.size());
        // The space is now used up; left in place, it would also shift the children through lead.
        free = 0;
    }
    // Alignments count row by row through a 3 by 3 grid: 5 gives column 2, row 1, the right end of
    // the middle row.
    int column = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    // Column or row 0, 1 or 2 puts none, half or all of the free space in front. Children that
    // overflow start at the leading edge, as negative space counts as 0.
    float lead = std::max(free, 0.0f) * static_cast<float>(axis_ == 0 ? column : row) / 2;
    float cursor = lead;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        Vector2 s = sizes[i];
        if (expandCross) (axis_ == 0 ? s.y : s.x) = axis_ == 0 ? innerH : innerW;
        float crossFree = (axis_ == 0 ? innerH - s.y : innerW - s.x);
        float cross = std::max(crossFree, 0.0f) * static_cast<float>(axis_ == 0 ? row : column) / 2;
        // Offsets from the top-left corner of the padded area.
        float left = static_cast<float>(padding.left) + (axis_ == 0 ? cursor : cross);
        float top = static_cast<float>(padding.top) + (axis_ == 0 ? cross : cursor);
        // Both anchors sit at the parent's top-left corner, so the size delta is the full size and
        // positions are measured from that corner.
        c->setAnchorMin({0, 1});
        c->setAnchorMax({0, 1});
        c->setSizeDelta(s);
        Vector2 pivot = c->pivot();
        // The position is that of the pivot, and y points up, hence the minus sign. A 40 by 20
        // child with a central pivot at left 10, top 10 gets (30, -20).
        c->setAnchoredPosition({left + pivot.x * s.x, -(top + (1 - pivot.y) * s.y)});
        cursor += (axis_ == 0 ? s.x : s.y) + spacing;
    }
}

void LayoutGroup::bind(TypeBuilder<LayoutGroup>& type) {
    type.field("padding", &LayoutGroup::padding)
        .field("spacing", &LayoutGroup::spacing)
        .field("childAlignment", &LayoutGroup::childAlignment)
        .field("childControlWidth", &LayoutGroup::childControlWidth)
        .field("childControlHeight", &LayoutGroup::childControlHeight)
        .field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth)
        .field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
}

}  // namespace engine
