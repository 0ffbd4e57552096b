#include "engine/core/CoreComponents.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"

namespace engine {

void registerCoreComponents(Registry& registry) {
    registry.add<Transform>("Transform");
    registry.add<RectTransform>("RectTransform")
        .property("anchorMin", &RectTransform::setAnchorMin)
        .property("anchorMax", &RectTransform::setAnchorMax)
        .property("pivot", &RectTransform::setPivot)
        .property("sizeDelta", &RectTransform::setSizeDelta)
        .property("anchoredPosition", &RectTransform::setAnchoredPosition);
}

}  // namespace engine
