/*
 * Fills the text of its own object once, at start, with the farm's area and map name, read from
 * print_Etc on the hub object.
 */
#include "farm/map_area_etc.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "shell/print_Etc.h"

namespace {

void removeAll(std::string& s, const std::string& part) {
    // part must not be empty: find would return 0 again and again and the loop would never end.
    for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part)) s.erase(at, part.size());
}

}  // namespace

std::string map_area_etc::label(const std::string& area, const std::string& mapName, bool twoLines) {
    if (!twoLines) return "地區:" + area + " " + mapName;
    // In the two-line form "台北市" with map "A" gives "台北", a line break, then "A".
    std::string shortArea = area;
    removeAll(shortArea, "縣");
    removeAll(shortArea, "市");
    return shortArea + "\n" + mapName;
}

void map_area_etc::start() {
    engine::GameObject* hub = engine::GameObject::find("Game_manager");
    const auto* etc = hub ? hub->getComponent<print_Etc>() : nullptr;
    auto* text = getComponent<engine::Text>();
    if (!etc || !text) return;
    text->text = label(etc->mf_area, etc->mf_map_name, nnnn);
}

void map_area_etc::bind(engine::TypeBuilder<map_area_etc>& type) { type.field("nnnn", &map_area_etc::nnnn); }
