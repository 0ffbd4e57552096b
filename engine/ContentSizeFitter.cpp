/*
 * Sets the object's width and height from its layout, each axis by its own mode; without a
 * RectTransform nothing happens.
 */
#include "engine/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

namespace engine {

void ContentSizeFitter::fit() {
    auto* r = dynamic_cast<RectTransform*>(transform());
    if (!r) return;
    // MinSize gives 0 when the object has a Text; without one it takes the preferred size like
    // other constrained modes.
    if (horizontalFit != FitMode::Unconstrained)
        r->setSizeWithCurrentAnchors(
            RectTransform::Axis::Horizontal,
            horizontalFit == FitMode::MinSize && gameObject()->getComponent<Text>() ? 0 : preferredLayoutSize(*r, 0));
    if (verticalFit != FitMode::Unconstrained)
        r->setSizeWithCurrentAnchors(
            RectTransform::Axis::Vertical,
            verticalFit == FitMode::MinSize && gameObject()->getComponent<Text>() ? 0 : preferredLayoutSize(*r, 1));
}

}  // namespace engine
