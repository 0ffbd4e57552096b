#pragma once
// IgnoreUiRaycastWhenInactive: a touch counts as a hit on its object only while the object is
// active in the hierarchy.
#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

class IgnoreUiRaycastWhenInactive : public engine::Component, public engine::RaycastFilter {
public:
    bool isRaycastLocationValid(engine::Vector2 screen) const override;
};
