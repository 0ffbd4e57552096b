/*
 * Fills one plot page when it starts and afterwards refreshes only the countdown. The parent's
 * name is the plot number and leads to the plot object, which supplies the figures, the seed code
 * and the crop to copy. end_time is taken once in start, while the growth stage is read from the
 * plot every frame.
 */
#include "farm/sub_ui_nitian_manager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/draw/Sprite.h"
#include "farm/PlotCountdown.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_plots.h"
#include "state/ports/notian_infoPort.h"

namespace {

// An unset text is skipped, so a page may do without some of them.
void show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

}  // namespace

// A loss of 3 reads "-3"; zero is handled apart so that it does not read "-0".
std::string sub_ui_nitian_manager::lossText(std::int32_t loss) { return loss == 0 ? "0" : "-" + std::to_string(loss); }

void sub_ui_nitian_manager::start() {
    engine::Transform* page = transform()->parent();
    engine::GameObject* plot = page ? engine::GameObject::find("earth_" + page->gameObject()->name()) : nullptr;
    info = plot;
    notian_infoPort* p = plot ? plot->getComponent<notian_infoPort>() : nullptr;
    // Without a plot the page's texts stay untouched and end_time keeps its default, which update
    // still passes to the countdown.
    if (!p) return;
    const PlotFields& f = p->plot();
    show(plane, std::to_string(f.get_count));
    show(bug_loss, lossText(f.bug_loss));
    show(weather, lossText(f.weather_loss));
    show(wither, lossText(f.wither_loss));
    // 20 fruits with losses of 3, 2 and 1 show 14.
    show(total, std::to_string(f.get_count - f.weather_loss - f.wither_loss - f.bug_loss));
    end_time = f.end_time;
    std::string name;
    // The same call fills the three length fields and the name, so both texts are written only
    // when the seed is found.
    if (earth_sql_plots::get_seed_info(f.seed_code, grow, harvest, wither_L, name)) {
        show(all_time, "成長期" + earth_sql::TimeChange(grow) + "\n收成期" + earth_sql::TimeChange(harvest) +
                           "\n枯萎期" + earth_sql::TimeChange(wither_L));
        show(crop_name, "迷你" + std::string(29, ' ') + name);
    }
    // Child 2 of the plot object is its crop; the copy hangs under the page's own soil sprite.
    if (engine::Transform* cropObject = plot->transform()->child(2); cropObject && earth) {
        engine::GameObject* copy = engine::instantiate(*cropObject->gameObject(), earth->transform());
        if (copy) {
            // Centres the copy on that sprite at its scale, in place of the position and size it
            // had on the field.
            copy->transform()->setLocalPosition({0, 0, 0});
            copy->transform()->setLocalScale({1, 1, 1});
            for (auto* sprite : copy->getComponentsInChildren<engine::SpriteRenderer>(true)) sprite->sortingOrder = 700;
        }
    }
    if (engine::SpriteRenderer* picture = crop.get())
        picture->sprite = engine::SpriteLoader::load("fruit_false/" + f.seed_code);
}

void sub_ui_nitian_manager::update() {
    engine::GameObject* plot = info.get();
    const notian_infoPort* p = plot ? plot->getComponent<notian_infoPort>() : nullptr;
    // Stage 0 stands in when the plot object is gone.
    show(time, farm::countdownText(end_time, HubContext::now(), p ? p->growth_stage() : 0));
}

void sub_ui_nitian_manager::bind(engine::TypeBuilder<sub_ui_nitian_manager>& type) {
    type.field("plane", &sub_ui_nitian_manager::plane)
        .field("bug_loss", &sub_ui_nitian_manager::bug_loss)
        .field("weather", &sub_ui_nitian_manager::weather)
        .field("wither", &sub_ui_nitian_manager::wither)
        .field("total", &sub_ui_nitian_manager::total)
        .field("time", &sub_ui_nitian_manager::time)
        .field("crop_name", &sub_ui_nitian_manager::crop_name)
        .field("all_time", &sub_ui_nitian_manager::all_time)
        .field("earth", &sub_ui_nitian_manager::earth)
        .field("crop", &sub_ui_nitian_manager::crop);
}
