#pragma once
// HorizontalLayoutGroup: children left to right (see LayoutGroup).
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

}  // namespace engine
