#pragma once
// HorizontalLayoutGroup: children left to right (see LayoutGroup).
#include "engine/ui/LayoutGroup.h"

namespace engine {

template <class T> class TypeBuilder;

class HorizontalLayoutGroup : public LayoutGroup {
public:
    static void bind(TypeBuilder<HorizontalLayoutGroup>& type);

    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

}  // namespace engine
