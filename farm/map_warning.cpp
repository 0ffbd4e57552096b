/*
 * Ties a warning to the card it sits on and to that card's pending event. After a short wait
 * update keeps event_guid equal to the panel's entry for the card; delet_event uses that id and
 * the card's name to enter the battle.
 */
#include "farm/map_warning.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "farm/map_manager.h"
#include "shell/battle_goble_value.h"
#include "state/earth_sql_battle.h"

namespace {

constexpr int kBattleScene = 5;

map_manager* panel() {
    engine::GameObject* g = engine::GameObject::find("map_manager");
    return g ? g->getComponent<map_manager>() : nullptr;
}

}  // namespace

void map_warning::start() { ready_ = static_cast<float>(engine::Time::time()) + 0.5f; }

engine::GameObject* map_warning::card() const {
    map_manager* m = panel();
    if (!m) return nullptr;
    engine::Transform* strip = m->transform()->parent();
    // Climbs from the warning to the ancestor that is a direct child of the strip; that is the
    // card, however deep the warning sits in it.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (t->parent() == strip) return t->gameObject();
    return nullptr;
}

void map_warning::update() {
    if (static_cast<float>(engine::Time::time()) < ready_) return;
    map_manager* m = panel();
    engine::GameObject* mine = card();
    if (!m || !mine || m->event_gu_id.empty()) return;
    const std::vector<engine::GameObject*> cards = m->cards();
    // Cards and event_gu_id run in the same order; with two ids and three cards the third card
    // gets an empty id, which delet_event ignores.
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i] == mine) event_guid = i < m->event_gu_id.size() ? m->event_gu_id[i] : std::string();
}

void map_warning::delet_event() {
    engine::GameObject* mine = card();
    if (event_guid.empty() || !mine) return;
    earth_sql_battle::delete_event_in_map(event_guid);
    battle_goble_value::scene_name = mine->name();
    engine::SceneManager::loadScene(kBattleScene);
}

void map_warning::bind(engine::TypeBuilder<map_warning>& type) {
    type.field("event_guid", &map_warning::event_guid).method("delet_event", &map_warning::delet_event);
}
