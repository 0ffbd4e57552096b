/*
 * Sets up the panel and writes the plot counts of its cards. When made, it resets the choose
 * state, then goes through the cards, takes the card's name as the map code for plotGroups and
 * shows either the counts or the object for nothing planted.
 */
#include "farm/map_manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "state/HubContext.h"

std::string map_manager::groupsText(const PlotGroups& g) {
    return "成長中" + std::to_string(g.growing) + "   已成長" + std::to_string(g.ripe) + "\n枯萎中" +
           std::to_string(g.withering) + "   已死亡" + std::to_string(g.dead);
}

void map_manager::awake() {
    // The search by name is a fallback for a loading object the scene did not set.
    if (!loading) loading = engine::GameObject::find("loading");
    hideLoading();
    one_choose = false;
    fillCards();
}

void map_manager::fillCards() {
    const DateTime now = HubContext::now();
    for (engine::GameObject* card : cards()) {
        engine::Transform* first = card->transform()->childCount() > 0 ? card->transform()->child(0) : nullptr;
        // Children 3 and 4 of the card's first child are used below, so a card with fewer than
        // five there is left as it is.
        if (!first || first->childCount() < 5) continue;
        engine::GameObject* counts = first->child(3)->gameObject();
        engine::GameObject* none = first->child(4)->gameObject();
        auto* text = counts->getComponent<engine::Text>();
        // Placeholder text; it stays only on a card with nothing planted, whose counts object is
        // then hidden.
        if (text) text->text = "取得ＴＥＸＴ";
        const PlotGroups groups = plotGroups(card->name(), now);
        const bool planted = groups.planted() > 0;
        if (planted && text) text->text = groupsText(groups);
        counts->setActive(planted);
        none->setActive(!planted);
    }
}

void map_manager::bind(engine::TypeBuilder<map_manager>& type) {
    type.field("event_gu_id", &map_manager::event_gu_id)
        .field("loading", &map_manager::loading)
        .field("img", &map_manager::img)
        .field("one_choose", &map_manager::one_choose)
        .method("tpe_choose", &map_manager::tpe_choose)
        .method("tph_choose", &map_manager::tph_choose)
        .method("tpx_choose", &map_manager::tpx_choose)
        .method("khh_choose", &map_manager::khh_choose)
        .method("iuh_choose", &map_manager::iuh_choose)
        .method("cwh_choose", &map_manager::cwh_choose)
        .method("tnn_choose", &map_manager::tnn_choose)
        .method("chy_choose", &map_manager::chy_choose)
        .method("tyc_choose", &map_manager::tyc_choose);
}
