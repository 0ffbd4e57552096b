/*
 * The touch position is ignored; the answer depends only on the object's active state.
 */
#include "ui/IgnoreUiRaycastWhenInactive.h"

#include "engine/core/GameObject.h"

bool IgnoreUiRaycastWhenInactive::isRaycastLocationValid(engine::Vector2) const {
    return gameObject() && gameObject()->activeInHierarchy();
}
