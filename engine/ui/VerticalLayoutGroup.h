#pragma once
// VerticalLayoutGroup: children top to bottom (see LayoutGroup).
#include "engine/ui/LayoutGroup.h"

namespace engine {

template <class T> class TypeBuilder;

class VerticalLayoutGroup : public LayoutGroup {
public:
    static void bind(TypeBuilder<VerticalLayoutGroup>& type);

    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace engine
