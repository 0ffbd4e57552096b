#pragma once
// map_manager: the older region-map panel, whose cards (named by their map codes) are placed
// beside it in advance. Each card shows its plot groups as one text; a card's pest warning
// leads into the battle over the pending event of its place in event_gu_id.
#include <string>
#include <vector>

#include "farm/MapPanel.h"

namespace engine {
template <class T> class TypeBuilder;
}

class map_manager : public MapPanel {
public:
    static void bind(engine::TypeBuilder<map_manager>& type);

    std::vector<std::string> event_gu_id;

    static std::string groupsText(const PlotGroups& groups);
    void fillCards();

protected:
    void awake() override;
};
