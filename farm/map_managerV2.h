#pragma once
// map_managerV2: the region-map panel's manager, the last child of the card strip. When made it
// builds a card per catalogue farm (sorted) and fills each with the player's plot groups, the
// farm's rain catch-up and its soil values with their warnings; when it starts the closed maps'
// cards are locked. A card's button runs its map's choose operation (the journey charged) or,
// for a map without one, MapInfo.ChangeMap.
#include <string>

#include "engine/draw/Color.h"
#include "farm/MapPanel.h"

namespace engine {
template <class T> class TypeBuilder;
}

class map_managerV2 : public MapPanel {
public:
    static void bind(engine::TypeBuilder<map_managerV2>& type);

    float Dis = 6.5f;
    engine::Ref<engine::GameObject> ObjFather;
    std::string MapObj;
    std::string LoadingEffect;
    engine::Color WarColor = engine::Color::fromBytes(230, 60, 40);
    bool OneClick = false;

    void InsMap();
    void fillCards();
    // False once it has run on this panel; otherwise starts loading the map.
    bool LoadScene(const std::string& mapCode);

protected:
    void awake() override;
};
