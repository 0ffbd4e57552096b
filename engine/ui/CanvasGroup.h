#pragma once
// CanvasGroup: fades a whole interface subtree (alpha multiplies down nested groups) and
// can make it ignore touches (blocksRaycasts) or its controls inert (interactable).
#include "engine/core/Component.h"

namespace engine {

template <class T> class TypeBuilder;

class CanvasGroup : public Component {
public:
    static void bind(TypeBuilder<CanvasGroup>& type);

    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
