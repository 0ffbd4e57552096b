#include "ui/IgnoreUiRaycastWhenInactive.h"

#include "engine/GameObject.h"

bool IgnoreUiRaycastWhenInactive::isRaycastLocationValid(engine::Vector2) const {
    return gameObject() && gameObject()->activeInHierarchy();
}
