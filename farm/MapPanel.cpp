/*
 * Sorts a farm's plots by growth stage, prepares the sibling cards from the catalogue, and carries
 * out the choice of a map. Cards are matched to maps by object name. A choice lights the card's
 * picture, remembers it in img, charges the journey and starts the load, while update keeps the
 * marker beside that picture.
 */
#include "farm/MapPanel.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "model/Sys_Farm.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "ui/save_last_ui.h"

namespace {

// Has to stay in step with the choose operations in the header, since hasChoose answers from this
// list alone.
constexpr std::array<const char*, 9> kChooseMaps{"tpe_1", "tph_1", "txg_1", "khh_1", "iuh_1",
                                                 "cwh_1", "tnn_1", "chy_1", "tyc_1"};

}  // namespace

MapPanel::PlotGroups MapPanel::plotGroups(const std::string& mapCode, const DateTime& now) {
    PlotGroups groups;
    const Member_Farm* farm = nullptr;
    for (const Member_Farm& f : earth_sql::pubMemberFarm)
        if (f.mf_map_code == mapCode) farm = &f;
    if (!farm) return groups;
    for (const Member_Farm_Land& land : earth_sql::pubMemberFarmLand) {
        if (land.mf_gu_id != farm->gu_id || land.mfl_seed_code.empty()) continue;
        // The tests run from the latest time back to the earliest, so the first one passed gives
        // the stage. With end 10:00, harvest 12:00 and wither 14:00, a plot is ripe at 11:00 and
        // still at 12:00 exactly, and withering at 13:00. A plot whose start time has not passed
        // joins no group and is left out of planted().
        if (now > land.mfl_wither_time)
            ++groups.dead;
        else if (now > land.mfl_harvest_time)
            ++groups.withering;
        else if (now > land.mfl_end_time)
            ++groups.ripe;
        else if (now > land.mfl_start_time)
            ++groups.growing;
    }
    return groups;
}

bool MapPanel::hasChoose(const std::string& mapCode) {
    for (const char* code : kChooseMaps)
        if (mapCode == code) return true;
    return false;
}

std::vector<engine::GameObject*> MapPanel::cards() const {
    std::vector<engine::GameObject*> list;
    engine::Transform* parent = transform()->parent();
    if (!parent) return list;
    for (engine::Transform* t : parent->children())
        if (t != transform()) list.push_back(t->gameObject());
    return list;
}

void MapPanel::hideLoading() {
    if (engine::GameObject* marker = loading.get()) marker->setActive(false);
}

void MapPanel::start() {
    std::vector<Sys_Farm> catalogue;
    HubContext::sysFarms(catalogue);
    for (const Sys_Farm& row : catalogue) {
        if (row.open_status != 1) continue;
        for (engine::GameObject* card : cards()) {
            if (card->name() != row.sf_map_code) continue;
            // Each child is looked up on its own, so a card lacking one still gets the other
            // changes.
            if (engine::Transform* lock = card->transform()->find("maplock"))
                if (auto* sprite = lock->gameObject()->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(true);
            if (engine::Transform* image = card->transform()->find("Image"))
                if (auto* picture = image->gameObject()->getComponent<engine::Image>()) picture->setEnabled(false);
            if (engine::Transform* button = card->transform()->find("Canvas/Button"))
                if (auto* control = button->gameObject()->getComponent<engine::Button>()) control->setEnabled(false);
        }
    }
}

void MapPanel::update() {
    engine::Image* picture = img.get();
    engine::GameObject* marker = loading.get();
    // img stays unset until a card is chosen, unless it was assigned beforehand, so there may be
    // nothing to follow.
    if (!picture || !marker) return;
    const engine::Vector3 at = picture->transform()->position();
    engine::Vector3 p = marker->transform()->position();
    p.x = at.x + 0.5f;
    marker->transform()->setPosition(p);
}

void MapPanel::choose(const std::string& mapCode) {
    // A second press returns before the charge, so the journey is paid once; nothing in this class
    // clears the flag again.
    if (one_choose) return;
    engine::GameObject* card = nullptr;
    for (engine::GameObject* c : cards())
        if (c->name() == mapCode) card = c;
    // The picture is expected at the first child's second child; each step checks the child count
    // before going down.
    engine::Transform* first = card && card->transform()->childCount() > 0 ? card->transform()->child(0) : nullptr;
    engine::Transform* second = first && first->childCount() > 1 ? first->child(1) : nullptr;
    engine::Image* picture = second ? second->gameObject()->getComponent<engine::Image>() : nullptr;
    // Without that picture img becomes null and the marker stays put, but the charge and the load
    // below still go ahead.
    img = picture;
    if (picture) {
        picture->color = engine::Color::fromBytes(39, 154, 0, 255);
        picture->transform()->setLocalScale({1.3f, 1.3f, 1});
        if (engine::GameObject* marker = loading.get()) {
            marker->setActive(true);
            engine::Vector3 p = marker->transform()->position();
            p.x = picture->transform()->position().x + 1.3f;
            marker->transform()->setPosition(p);
        }
    }
    one_choose = true;
    if (engine::GameObject* open = engine::GameObject::find("audio_open"))
        if (auto* sound = open->getComponent<engine::AudioSource>()) sound->play();
    // The charge goes by the three letters before the underscore: "txg_1" gives "txg".
    earth_sql_creature::change_map_reduce_str(mapCode.substr(0, 3));
    startRoutine(loadMap(mapCode));
}

// The code is taken by value so that the routine owns its copy after choose has returned.
engine::Routine MapPanel::loadMap(std::string mapCode) {
    save_last_ui::reset();
    engine::SceneManager::loadSceneAsync(mapCode);
    // Waits a single frame and ends; it does not wait for the load to finish.
    co_await engine::nextFrame();
}
