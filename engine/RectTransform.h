#pragma once
// RectTransform: the transform of interface objects. The interface layer adds its layout
// values (anchors, pivot, size) here; the core only needs it to be a Transform.
#include "engine/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() = default;
    std::unique_ptr<Transform> cloneDetached() const override;

protected:
    RectTransform(const RectTransform&) = default;
};

}  // namespace engine
