/*
 * Builds a horizontal row of plot pages and keeps the row, the small map and the two arrows in
 * step with now_code. start() lays out the pages and places the row on the current plot, swipe()
 * drags the row and picks a new target, and update() eases the row there while free_move is set.
 * target_pos_x and now_code have to change together, as in change_target(), because one places the
 * row and the other drives the map colours and arrows.
 */
#include "farm/ui_notian_manager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/InterfaceFields.h"
#include "ui/ports/ui_prop_manageerPort.h"
#include "state/earth_sql.h"
#include "ui/Easing.h"
#include "ui/lerp_move_ani_public.h"

namespace {

engine::GameObject* sibling(const engine::Component& c, const char* name) {
    engine::Transform* parent = c.transform()->parent();
    engine::Transform* found = parent ? parent->find(name) : nullptr;
    return found ? found->gameObject() : nullptr;
}

}  // namespace

void ui_notian_manager::start() {
    if (!pos) pos = sibling(*this, "pos_");
    if (!ui_notian) ui_notian = sibling(*this, "notian_ui");
    if (engine::GameObject* map = ui_notian.get(); map && earth_sql::Aspectratio > 2.1f) {
        map->transform()->setLocalScale({20, 20, 20});
        map->transform()->setLocalPosition({-90, 205, 0});
    }
    auto prefab = engine::Resources::load<engine::Prefab>("ui/sub_ui_nitian_");
    if (engine::GameObject* row = pos.get(); row && prefab) {
        for (std::size_t i = 0; i < code.size(); ++i) {
            engine::GameObject* page = engine::instantiate(*prefab, row->transform());
            if (!page) break;
            // Page i sits at i * 287.5 and the row is shifted by the negative of that, so for i =
            // 2 the page is at 575, the row at -575, and the two cancel out.
            page->transform()->setLocalPosition({static_cast<float>(i) * kPageWidth, 0, 0});
            page->setName(std::to_string(code[i]));
            if (code[i] == now_code) {
                target_pos_x = -static_cast<float>(i) * kPageWidth;
                engine::Vector3 p = row->transform()->localPosition();
                p.x = target_pos_x;
                row->transform()->setLocalPosition(p);
            }
        }
    }
    o_x = target_pos_x;
    paintMap();
    change_target(2);
    engine::GameObject* bar = engine::GameObject::find("UI_prop");
    auto* slide = bar ? bar->getComponent<lerp_move_ani_public>() : nullptr;
    if (slide && slide->go_move) {
        engine::GameObject* manager = engine::GameObject::find("ui_prop_manageer");
        if (auto* props = manager ? manager->getComponent<ui_prop_manageerPort>() : nullptr) props->open_prop();
    }
}

void ui_notian_manager::update() {
    swipe();
    engine::GameObject* row = pos.get();
    // free_move is false while a finger drags the row, so the easing does not pull against the
    // drag.
    if (!free_move || !row) return;
    engine::Vector3 p = row->transform()->localPosition();
    row->transform()->setLocalPosition(ui::easeToward(p, {target_pos_x, 0, 0}, 0.3f));
}

void ui_notian_manager::swipe() {
    engine::GameObject* row = pos.get();
    if (!row || engine::Input::touchCount() != 1) return;
    const engine::Touch touch = engine::Input::getTouch(0);
    engine::Transform* t = row->transform();
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            o_x = t->localPosition().x;
            free_move = false;
            break;
        case engine::TouchPhase::Moved: {
            engine::Vector3 p = t->localPosition();
            // The row follows at 0.35 of the finger's movement, so a delta of 100 moves it 35;
            // move_range is therefore measured in row distance, not finger distance.
            p.x += touch.deltaPosition.x * 0.35f;
            t->setLocalPosition(p);
            break;
        }
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled: {
            // Distance since Began. A drag to the right beyond move_range goes to the previous
            // page and one to the left to the next; otherwise target_pos_x is unchanged and the
            // row eases back to its page.
            const float d = t->localPosition().x - o_x;
            if (d > move_range)
                change_target(1);
            else if (d < -move_range)
                change_target(0);
            free_move = true;
            break;
        }
        case engine::TouchPhase::Stationary:
            break;
    }
}

// Steps from the place of now_code in code, which relies on distinct codes because find stops at
// the first match. At either end the step is dropped: mode 0 on the last page leaves both now_code
// and the target as they were.
void ui_notian_manager::change_target(int mode) {
    auto at = std::find(code.begin(), code.end(), now_code);
    if (at != code.end()) {
        const std::size_t i = static_cast<std::size_t>(at - code.begin());
        if (mode == 0 && i + 1 < code.size()) {
            target_pos_x -= kPageWidth;
            now_code = code[i + 1];
        } else if (mode == 1 && i >= 1) {
            target_pos_x += kPageWidth;
            now_code = code[i - 1];
        }
        if (mode == 0 || mode == 1) paintMap();
    }
    // The empty test comes first because front() and back() are undefined on an empty vector; with
    // an empty list both arrows are enabled.
    if (engine::SpriteRenderer* l = left.get()) l->setEnabled(code.empty() || now_code != code.front());
    if (engine::SpriteRenderer* r = right.get()) r->setEnabled(code.empty() || now_code != code.back());
}

void ui_notian_manager::paintMap() {
    engine::GameObject* map = ui_notian.get();
    if (!map) return;
    for (engine::Transform* plot : map->transform()->children()) {
        auto* sprite = plot->gameObject()->getComponent<engine::SpriteRenderer>();
        // Plots are matched by object name, so the plot for code 4 has to be named "4".
        if (sprite) sprite->color = plot->gameObject()->name() == std::to_string(now_code) ? chose_color : o_color;
    }
}

void ui_notian_manager::desss() {
    // The row and the map are siblings of this object, so the shared parent is destroyed to take
    // them along; without a parent only this object goes.
    engine::Transform* panel = transform()->parent();
    engine::destroy(panel ? panel->gameObject() : gameObject());
}

void ui_notian_manager::bind(engine::TypeBuilder<ui_notian_manager>& type) {
    type.field("code", &ui_notian_manager::code)
        .field("now_code", &ui_notian_manager::now_code)
        .field("pos", &ui_notian_manager::pos)
        .field("chose_color", &ui_notian_manager::chose_color)
        .field("o_color", &ui_notian_manager::o_color)
        .field("move_range", &ui_notian_manager::move_range)
        .field("ui_notian", &ui_notian_manager::ui_notian)
        .field("right", &ui_notian_manager::right)
        .field("left", &ui_notian_manager::left)
        .method("desss", &ui_notian_manager::desss)
        .method("change_target", &ui_notian_manager::change_target)
        .method("Drag", &ui_notian_manager::Drag);
}
