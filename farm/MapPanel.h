#pragma once
// MapPanel: what the two forms of the region-map panel share: the "loading" marker beside the
// chosen card, the locks of the catalogue's closed maps, the choose operations that charge the
// creature for the journey and load the map, and the plot groups a card shows.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "model/DateTime.h"

class MapPanel : public engine::Component {
public:
    struct PlotGroups {
        std::int32_t growing = 0, ripe = 0, withering = 0, dead = 0;
        std::int32_t planted() const { return growing + ripe + withering + dead; }
    };
    // The groups of the plots of the player's last farm on that map at `now`.
    static PlotGroups plotGroups(const std::string& mapCode, const DateTime& now);

    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::Image> img;
    bool one_choose = false;

    // The choose operations: the map's card lit, the journey charged, the map loaded.
    void tpe_choose() { choose("tpe_1"); }
    void tph_choose() { choose("tph_1"); }
    void tpx_choose() { choose("txg_1"); }
    void khh_choose() { choose("khh_1"); }
    void iuh_choose() { choose("iuh_1"); }
    void cwh_choose() { choose("cwh_1"); }
    void tnn_choose() { choose("tnn_1"); }
    void chy_choose() { choose("chy_1"); }
    void tyc_choose() { choose("tyc_1"); }
    // False for a map without a choose operation.
    static bool hasChoose(const std::string& mapCode);
    void choose(const std::string& mapCode);

    // The cards: the manager's siblings.
    std::vector<engine::GameObject*> cards() const;

protected:
    void start() override;
    void update() override;
    void hideLoading();
    engine::Routine loadMap(std::string mapCode);
};
