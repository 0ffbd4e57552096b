#pragma once
// The layout pass: content-size fitters and layout groups of a subtree, children before
// parents (so a group sees its children's fitted sizes), then the anchored children
// follow their parents' rectangles. The draw system runs it on every canvas before each
// frame is drawn; code that reads sizes right after changing a text forces it.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void forceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
