#pragma once
// ContentSizeFitter: sizes its rectangle to what its content asks for (a text's preferred
// width or height, a layout group's total) in the layout pass.
#include "engine/core/Component.h"

namespace engine {

template <class T> class TypeBuilder;

class ContentSizeFitter : public Component {
public:
    static void bind(TypeBuilder<ContentSizeFitter>& type);

    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void fit();
};

}  // namespace engine
