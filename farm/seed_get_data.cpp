/*
 * Forwards a seed bag's press, release and drag to the move controller and times a hold that ends
 * in a tip with the growing time. seed_down arms the timer, update creates the tip once the time
 * has passed, and seed_up disarms it and destroys the tip. The object's name doubles as the seed
 * code, both for the controller and for the seed lookup.
 */
#include "farm/seed_get_data.h"

#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Text.h"
#include "farm/move.h"
#include "state/earth_sql_plots.h"

// 90 minutes give "1小時30分鐘" and 120 give just "2小時", since a zero part is left out; 0 leaves the
// label alone.
std::string seed_get_data::growText(std::int32_t minutes) {
    std::string text = "成長時間: ";
    if (minutes >= 60) text += std::to_string(minutes / 60) + "小時";
    if (minutes % 60 > 0) text += std::to_string(minutes % 60) + "分鐘";
    return text;
}

void seed_get_data::start() {
    if (get_move) return;
    if (engine::Camera* camera = engine::Camera::main()) get_move = camera->getComponent<move>();
}

void seed_get_data::seed_down() {
    if (move* controller = get_move.get()) {
        controller->set_color(gameObject());
        controller->seed_down(gameObject()->name());
    }
    // A release before this moment clears getDown, so a short press shows no tip.
    showTime = static_cast<float>(engine::Time::time()) + 0.5f;
    getDown = true;
}

void seed_get_data::seed_up() {
    if (move* controller = get_move.get()) controller->seed_up();
    getDown = false;
    if (engine::GameObject* tip = SeedData.get()) engine::destroy(tip);
    SeedData.reset();
}

void seed_get_data::seed_drog() {
    if (move* controller = get_move.get()) controller->seed_drog();
}

void seed_get_data::update() {
    // A tip that already exists blocks another one on the later frames of the same hold.
    if (!getDown || SeedData || engine::Time::time() <= showTime) return;
    engine::GameObject* bar = engine::GameObject::find("UI_seed");
    auto prefab = engine::Resources::load<engine::Prefab>("ui/SeedTip");
    if (!bar || !prefab) return;
    engine::GameObject* tip = engine::instantiate(*prefab, bar->transform());
    if (!tip) return;
    tip->transform()->setLocalPosition({-95.9f, 102.1f, 0});
    // Kept before the seed lookup, so that a tip without seed data is still destroyed by seed_up
    // and is not created anew each frame.
    SeedData = tip;
    std::int32_t grow = 0, harvest = 0, wither = 0;
    std::string name;
    if (!earth_sql_plots::get_seed_info(gameObject()->name(), grow, harvest, wither, name)) return;
    if (engine::Transform* label = tip->transform()->find("Text"))
        if (auto* text = label->gameObject()->getComponent<engine::Text>()) text->text = name + "\n" + growText(grow);
}

void seed_get_data::bind(engine::TypeBuilder<seed_get_data>& type) {
    type.method("seed_down", &seed_get_data::seed_down)
        .method("seed_up", &seed_get_data::seed_up)
        .method("seed_drog", &seed_get_data::seed_drog);
}
