/*
 * Copies through the protected copy constructor, which std::make_unique could not reach.
 */
#include "engine/RectTransform.h"

namespace engine {

std::unique_ptr<Transform> RectTransform::cloneDetached() const {
    return std::unique_ptr<Transform>(new RectTransform(*this));
}

}  // namespace engine
