#pragma once
// MapInfo: a card of the region-map panel, named by its map code: the area and map-name texts,
// the map picture and the card's button.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T> class TypeBuilder;
}

class MapInfo : public engine::Component {
public:
    static void bind(engine::TypeBuilder<MapInfo>& type);

    engine::Ref<engine::Text> BigName;
    engine::Ref<engine::Text> Area;
    engine::Ref<engine::Image> MapImg;
    engine::Ref<engine::GameObject> Button;

    // Loads the card's map without a journey cost; the loading effect marks the button.
    void ChangeMap();
};
