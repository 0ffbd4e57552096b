#pragma once
// Mask: clips the interface below it to its object's rectangle (drawing and touches).
// With showMaskGraphic false the object's own graphic is not drawn but still catches
// touches. RectMask2D clips the same way without needing a graphic.
#include "engine/core/Component.h"

namespace engine {

template <class T> class TypeBuilder;

class Mask : public Component {
public:
    static void bind(TypeBuilder<Mask>& type);

    bool showMaskGraphic = true;
};

}  // namespace engine
