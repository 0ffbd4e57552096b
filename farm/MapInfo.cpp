/*
 * Takes the card's object name as the map code, asks the map manager found through the parent to
 * load it, and puts a loading effect on the button.
 */
#include "farm/MapInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/ui/InterfaceFields.h"
#include "farm/map_managerV2.h"

void MapInfo::ChangeMap() {
    const std::string code = gameObject()->name();
    engine::Transform* parent = transform()->parent();
    map_managerV2* manager = nullptr;
    if (parent) {
        // The parent itself is tried first, so its own manager wins over one deeper down.
        manager = parent->gameObject()->getComponent<map_managerV2>();
        if (!manager) manager = parent->gameObject()->getComponentInChildren<map_managerV2>();
    }
    // A load that returns false ends here without an effect.
    if (!manager || !manager->LoadScene(code)) return;
    engine::GameObject* button = Button.get();
    // The load is already under way, so a missing button or path costs only the effect.
    if (!button || manager->LoadingEffect.empty()) return;
    if (auto effect = engine::Resources::load<engine::Prefab>(manager->LoadingEffect))
        engine::instantiate(*effect, button->transform());
}

void MapInfo::bind(engine::TypeBuilder<MapInfo>& type) {
    type.field("BigName", &MapInfo::BigName)
        .field("Area", &MapInfo::Area)
        .field("MapImg", &MapInfo::MapImg)
        .field("Button", &MapInfo::Button)
        .method("ChangeMap", &MapInfo::ChangeMap);
}
