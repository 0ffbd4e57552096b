#pragma once
// SpriteMask: sprite renderers that ask for it show only inside (or only outside) this
// sprite's rectangle, when their sorting order lies in the mask's range (back order
// exclusive, front order inclusive; without a custom range, every order).
#include "engine/core/Component.h"
#include "engine/draw/Sprite.h"

namespace engine {

template <class T> class TypeBuilder;

class SpriteMask : public Component {
public:
    static void bind(TypeBuilder<SpriteMask>& type);

    SpritePtr sprite;
    bool isCustomRangeActive = false;
    int frontSortingOrder = 0;
    int backSortingOrder = 0;

    bool covers(int sortingOrder) const {
        return !isCustomRangeActive || (sortingOrder > backSortingOrder && sortingOrder <= frontSortingOrder);
    }
};

}  // namespace engine
