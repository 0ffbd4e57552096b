/*
 * Sets the fitted axes of the object's rectangle from its measured content, and leaves an
 * Unconstrained axis as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

void ContentSizeFitter::fit() {
    auto* r = componentCast<RectTransform>(transform());
    if (!r) return;
    // MinSize gives 0 only on an object with a Text; on others it measures the same preferred size
    // as PreferredSize does.
    if (horizontalFit != FitMode::Unconstrained)
        r->setSizeWithCurrentAnchors(
            RectTransform::Axis::Horizontal,
            horizontalFit == FitMode::MinSize && gameObject()->getComponent<Text>() ? 0 : preferredLayoutSize(*r, 0));
    // Height comes second so that its measurement can take account of the width just set, as
    // wrapped text needs.
    if (verticalFit != FitMode::Unconstrained)
        r->setSizeWithCurrentAnchors(
            RectTransform::Axis::Vertical,
            verticalFit == FitMode::MinSize && gameObject()->getComponent<Text>() ? 0 : preferredLayoutSize(*r, 1));
}

void ContentSizeFitter::bind(TypeBuilder<ContentSizeFitter>& type) {
    type.field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace engine
