/*
 * Builds the strip of farm cards and fills them with plot counts, soil values and warnings. InsMap
 * makes one card per catalogue row and names it with the map code; fillCards then walks the cards
 * and looks up the figures by that name, so the name is the link between the two steps. A press on
 * a card goes to choose or to the card's own ChangeMap. LoadScene starts the loading routine, and
 * OneClick blocks a second start.
 */
#include "farm/map_managerV2.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "farm/MapInfo.h"
#include "model/Sys_Farm.h"
#include "model/Sys_Weather_Event.h"
#include "state/HubContext.h"
#include "state/earth_sql_overview.h"
#include "state/earth_sql_weather.h"

namespace {

// Null when info, the named child or its Text is missing, so a card that lacks one of the labels
// is still filled as far as it goes.
engine::Text* textAt(engine::Transform* info, const char* name) {
    engine::Transform* t = info ? info->find(name) : nullptr;
    return t ? t->gameObject()->getComponent<engine::Text>() : nullptr;
}

void show(engine::Transform* info, const char* name, bool shown) {
    if (engine::Transform* t = info ? info->find(name) : nullptr) t->gameObject()->setActive(shown);
}

}  // namespace

void map_managerV2::awake() {
    if (!loading) loading = engine::GameObject::find("loading");
    // The cards must exist and carry their map codes before fillCards reads them.
    InsMap();
    fillCards();
}

void map_managerV2::InsMap() {
    hideLoading();
    one_choose = false;
    std::vector<Sys_Farm> rows;
    HubContext::sysFarms(rows);
    // A stable sort keeps farms with the same sort_number in the order the catalogue gave them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Sys_Farm& a, const Sys_Farm& b) { return a.sort_number < b.sort_number; });
    engine::GameObject* strip = ObjFather.get();
    auto card = MapObj.empty() ? nullptr : engine::Resources::load<engine::Prefab>(MapObj);
    if (strip && card) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Sys_Farm& row = rows[i];
            engine::GameObject* made = engine::instantiate(*card, strip->transform());
            // With Dis at 6.5 the cards stand at x 0, 6.5, 13 and so on, in sorted order.
            made->transform()->setLocalPosition({Dis * static_cast<float>(i), 0, 0});
            made->setName(row.sf_map_code);
            auto* info = made->getComponent<MapInfo>();
            // A card without MapInfo stays in the strip under its map code but gets no texts and
            // no button action.
            if (!info) continue;
            if (engine::Text* t = info->BigName.get()) t->text = row.sf_area;
            if (engine::Text* t = info->Area.get()) t->text = row.sf_map_name;
            if (engine::Image* i2 = info->MapImg.get())
                i2->sprite = engine::Resources::load<engine::Sprite>("map/" + row.sf_map_code + "a");
            engine::GameObject* buttonObject = info->Button.get();
            auto* button = buttonObject ? buttonObject->getComponent<engine::Button>() : nullptr;
            if (!button) continue;
            // The listener takes its own copy of the code, because the rows list is gone by the
            // time the button is pressed.
            const std::string code = row.sf_map_code;
            if (hasChoose(code))
                button->onClick.addListener([this, code] { choose(code); });
            else
                button->onClick.addListener([info] { info->ChangeMap(); });
        }
    }
    // The cards were added after the panel, so it is moved behind them again to stay the last
    // child.
    transform()->setAsLastSibling();
}

void map_managerV2::fillCards() {
    const DateTime now = HubContext::now();
    auto warning = engine::Resources::load<engine::Prefab>("ui/warning");
    for (engine::GameObject* card : cards()) {
        const std::string& code = card->name();
        const PlotGroups groups = plotGroups(code, now);
        engine::Transform* info = card->transform()->find("NotianInfo");
        if (engine::Text* t = textAt(info, "growing")) t->text = std::to_string(groups.growing);
        if (engine::Text* t = textAt(info, "grow_ok")) t->text = std::to_string(groups.ripe);
        if (engine::Text* t = textAt(info, "go_die")) t->text = std::to_string(groups.withering);
        if (engine::Text* t = textAt(info, "dead")) t->text = std::to_string(groups.dead);
        Sys_Weather_Event NowEvent;
        // The rain catch-up comes before the soil values are read; NowEvent itself is not read
        // here.
        earth_sql_weather::CheckSysWeatherEvent(NowEvent, code);
        float muck = 0, water = 0;
        engine::Text* waterText = textAt(info, "Water");
        engine::Text* muckText = textAt(info, "Muck");
        // Without soil values the card shows 80% for both with its warnings off, and the rest of
        // the pass is skipped.
        if (!earth_sql_overview::UpdateNotianInfo(code, muck, water)) {
            if (waterText) waterText->text = "80%";
            if (muckText) muckText->text = "80%";
            show(info, "WaterWarning", false);
            show(info, "MuckWarning", false);
            continue;
        }
        auto mark = [&](engine::Vector3 at) {
            if (!warning) return;
            engine::GameObject* made = engine::instantiate(*warning, transform());
            made->transform()->setLocalPosition(at);
            made->transform()->setLocalScale({21.5124f, 21.01045f, 1});
        };
        // Water is out of range on both sides, muck only when low: water 120 gets a mark, muck 120
        // does not.
        if (water < 50 || water > 100) mark({293.0273f, 80.64275f, 0});
        if (muck < 50) mark({293.0273f, 17, 0});
        const long shownWater = std::lround(water);
        const long shownMuck = std::lround(muck);
        // The texts and the card's own warnings go by the rounded number the player sees: 49.6
        // reads 50% and stays uncoloured.
        const bool waterCare = shownWater > 100 || shownWater < 50;
        const bool muckCare = shownMuck < 50;
        if (waterText) {
            waterText->text = std::to_string(shownWater) + "%";
            if (waterCare) waterText->color = WarColor;
        }
        if (muckText) {
            muckText->text = std::to_string(shownMuck) + "%";
            if (muckCare) muckText->color = WarColor;
        }
        show(info, "WaterWarning", waterCare);
        show(info, "MuckWarning", muckCare);
    }
}

bool map_managerV2::LoadScene(const std::string& mapCode) {
    if (OneClick) return false;
    // Set before the routine starts, so a second press while the map loads returns false.
    OneClick = true;
    startRoutine(loadMap(mapCode));
    return true;
}

void map_managerV2::bind(engine::TypeBuilder<map_managerV2>& type) {
    type.field("Dis", &map_managerV2::Dis)
        .field("ObjFather", &map_managerV2::ObjFather)
        .field("MapObj", &map_managerV2::MapObj)
        .field("LoadingEffect", &map_managerV2::LoadingEffect)
        .field("WarColor", &map_managerV2::WarColor)
        .field("loading", &map_managerV2::loading)
        .field("img", &map_managerV2::img)
        .field("one_choose", &map_managerV2::one_choose)
        .field("OneClick", &map_managerV2::OneClick)
        .method("tpe_choose", &map_managerV2::tpe_choose)
        .method("tph_choose", &map_managerV2::tph_choose)
        .method("tpx_choose", &map_managerV2::tpx_choose)
        .method("khh_choose", &map_managerV2::khh_choose)
        .method("iuh_choose", &map_managerV2::iuh_choose)
        .method("cwh_choose", &map_managerV2::cwh_choose)
        .method("tnn_choose", &map_managerV2::tnn_choose)
        .method("chy_choose", &map_managerV2::chy_choose)
        .method("tyc_choose", &map_managerV2::tyc_choose);
}
