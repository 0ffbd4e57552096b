/*
 * Runs a pager of up to nine plot pages: it slides in and out, follows swipes and fills its pages
 * from the plots under "earth". With go off, update eases to original_pos; with go on, to
 * target_pos, and on arrival free_move hands the position to swipe, which may pick a new target
 * and clears free_move again. Page and plot are matched by child index. crop_obj_forUI adds copies
 * to the pages, and back removes them by their child index.
 */
#include "farm/ui_notian_info.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodCall.h"
#include "engine/core/Registry.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/ui/Text.h"
#include "farm/PlotCountdown.h"
#include "farm/elf_change.h"
#include "farm/img_club.h"
#include "state/HubContext.h"
#include "state/ports/notian_infoPort.h"
#include "ui/Easing.h"

namespace {

constexpr int kPages = 9;

// Null passes through, so lookups can be nested, as for the picture at child 0 of child 0.
engine::GameObject* childOf(engine::GameObject* g, int index) {
    engine::Transform* c = g ? g->transform()->child(index) : nullptr;
    return c ? c->gameObject() : nullptr;
}

void setText(engine::GameObject* page, int index, const std::string& value) {
    engine::GameObject* c = childOf(page, index);
    if (auto* t = c ? c->getComponent<engine::Text>() : nullptr) t->text = value;
}

// A length between two plot times in the countdown's form.
std::string span(const DateTime& from, const DateTime& to) { return farm::countdownText(to, from, 0); }

void switchOffColliders(engine::GameObject* g) {
    if (!g) return;
    for (auto* c : g->getComponents<engine::Collider2D>()) c->setEnabled(false);
    for (auto* c : g->getComponents<engine::Collider3D>()) c->setEnabled(false);
}

}  // namespace

// An unknown code empties name, so no earlier value survives.
void ui_notian_info::name_choose(const std::string& code, std::string& name) {
    if (code == "Seed_Watermelon")
        name = "西瓜";
    else if (code == "Seed_Guava")
        name = "芭樂";
    else if (code == "Seed_Banana")
        name = "香蕉";
    else if (code == "Seed_Pineapple")
        name = "鳳梨";
    else
        name.clear();
}

void ui_notian_info::start() {
    earth = engine::GameObject::find("earth");
    original_pos = transform()->localPosition();
    if (!ani) ani = getComponent<engine::Animator>();
    time = HubContext::clock();
}

void ui_notian_info::setFlag(bool on) {
    if (engine::Animator* a = ani.get()) a->setBool("go", on);
}

void ui_notian_info::update() {
    if (!earth) earth = engine::GameObject::find("earth");
    // The due time moves on by 3 and is not reset to the clock; after a long pause the refresh
    // runs on successive frames until it has caught up.
    if (time < HubContext::clock()) {
        time += 3;
        refresh();
    }
    engine::Transform* self = transform();
    if (!go) {
        self->setLocalPosition(ui::easeToward(self->localPosition(), original_pos, 0.2f));
        setFlag(false);
        return;
    }
    if (!free_move) {
        // Refilled on every frame of the slide; once the page rests, the 3 s refresh is enough.
        refresh();
        setFlag(true);
        self->setLocalPosition(ui::easeToward(self->localPosition(), target_pos, 0.2f));
        // Arrival means being within 1 unit; from the next frame on the finger may move the pager.
        if (engine::Vector3::distance(self->localPosition(), target_pos) < 1) free_move = true;
        return;
    }
    setFlag(true);
    swipe();
}

void ui_notian_info::swipe() {
    // A second finger suspends the swipe.
    if (engine::Input::touchCount() != 1) return;
    const engine::Touch touch = engine::Input::getTouch(0);
    engine::Transform* self = transform();
    if (touch.phase == engine::TouchPhase::Moved) {
        engine::Vector3 p = self->localPosition();
        // The pager follows the finger at 0.35 of its movement.
        p.x += touch.deltaPosition.x * 0.35f;
        self->setLocalPosition(p);
    } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
        const float x = self->localPosition().x;
        X_up = x;
        const float t = target_pos.x;
        // A drag of more than move_range from the target turns one step of moveto_x. With a target
        // of 0, a range of 100 and a release at -150, the difference is 150 and the target moves
        // left. The release position is tested too: at -2206 or below there is no further step
        // left, at 0 or above none to the right.
        if (t - X_up > move_range && x > -2206)
            target_pos.x -= moveto_x;
        else if (t - X_up < -move_range && x < 0)
            target_pos.x += moveto_x;
        // Sends update back to easing, towards the new target or, after a short drag, back to the
        // old one.
        free_move = false;
    }
}

void ui_notian_info::refresh() {
    engine::GameObject* field = earth.get();
    for (int k = 0; k < kPages; ++k) {
        engine::GameObject* page = childOf(gameObject(), k);
        if (!page) break;
        // Pages stand 1060 units apart, so the third one is at 2120.
        page->transform()->setLocalPosition({1060.0f * static_cast<float>(k), 0, 0});
        setText(page, 2, std::to_string(k + 1));
        engine::GameObject* plotObject = childOf(field, k);
        notian_infoPort* plot = plotObject ? plotObject->getComponent<notian_infoPort>() : nullptr;
        engine::GameObject* picture = childOf(childOf(page, 0), 0);
        // An empty seed code marks a bare plot; a page without a plot is treated the same way.
        if (plot && !plot->plot().seed_code.empty()) {
            const PlotFields& f = plot->plot();
            setText(page, 4, "迷你" + std::string(7, ' ') + f.crop_name);
            setText(page, 7, std::to_string(f.get_count));
            setText(page, 8, std::to_string(f.bug_loss));
            setText(page, 9, std::to_string(f.weather_loss));
            setText(page, 10, std::to_string(f.wither_loss));
            // 20 fruits with losses of 3, 2 and 1 leave 14.
            std::int32_t c = f.get_count - f.bug_loss - f.weather_loss - f.wither_loss;
            if (c < 0) {
                setText(page, 10, std::to_string(f.get_count - f.bug_loss));
                // Neither the page nor elf_change gets a negative yield.
                c = 0;
            }
            if (auto* elf = picture ? picture->getComponent<elf_change>() : nullptr) elf->harvest_count = c;
            setText(page, 11, std::to_string(c));
            setText(page, 13, "");
            // The three spans join end to end: each starts at the time where the one before it
            // ends.
            setText(page, 14,
                    "種植期" + span(f.start_time, f.end_time) + "\n收成期" + span(f.end_time, f.harverst_time) +
                        "\n枯萎期" + span(f.harverst_time, f.wither_time));
            if (picture) picture->setActive(true);
        } else {
            if (picture) picture->setActive(false);
            // Pages are reused, so the texts of an earlier crop have to be cleared.
            for (int index : {4, 5, 7, 8, 9, 10, 11, 14}) setText(page, index, "");
            setText(page, 13, "尚未種植");
        }
    }
}

void ui_notian_info::back() {
    back_time += 1;
    if (engine::AudioSource* sound = close.get()) sound->play();
    if (engine::Camera* camera = engine::Camera::main()) engine::sendMessage(*camera->gameObject(), "X_button");
    engine::GameObject* field = earth.get();
    for (int k = 0; k < kPages; ++k) {
        engine::GameObject* page = childOf(gameObject(), k);
        if (!page) break;
        // Indexes 15 and 16 follow the order in which crop_obj_forUI adds the plot copy and then
        // the fruit. The fruit is looked up after the copy was given to destroy, so this counts on
        // the copy still holding its place among the children.
        if (engine::GameObject* copy = childOf(page, 15)) engine::destroy(copy);
        engine::GameObject* plotObject = childOf(field, k);
        notian_infoPort* plot = plotObject ? plotObject->getComponent<notian_infoPort>() : nullptr;
        if (plot && !plot->plot().seed_code.empty())
            if (engine::GameObject* fruit = childOf(page, 16)) engine::destroy(fruit);
    }
    switchOffColliders(engine::GameObject::find("ui_block_mid"));
    // From the next update on the pager eases back to original_pos.
    go = false;
    free_move = false;
}

void ui_notian_info::crop_obj_forUI() {
    engine::GameObject* field = earth.get();
    engine::GameObject* manager = engine::GameObject::find("Game_manager");
    img_club* templates = manager ? manager->getComponent<img_club>() : nullptr;
    for (int k = 0; k < kPages; ++k) {
        engine::GameObject* page = childOf(gameObject(), k);
        engine::GameObject* plotObject = childOf(field, k);
        // A missing page or plot ends the loop, while a failed copy skips just that page.
        if (!page || !plotObject) break;
        engine::GameObject* copy = engine::instantiate(*plotObject, page->transform());
        if (!copy) continue;
        // The copy is only a picture, so its plot component goes, or it would act as a second
        // plot. The cast is needed because destroy is given a Component and the port is a separate
        // interface.
        for (auto* plot : copy->getComponents<notian_infoPort>())
            if (auto* c = dynamic_cast<engine::Component*>(plot)) engine::destroy(c);
        for (auto* sound : copy->getComponents<engine::AudioSource>()) engine::destroy(sound);
        // Keeps the copy's child 0 from taking hits meant for the page.
        switchOffColliders(childOf(copy, 0));
        copy->transform()->setLocalPosition({0, 740, 0});
        copy->transform()->setLocalScale({120, 120, 1});
        // The crop's sprites get 132, one above the soil, so they are drawn over it.
        if (auto* sprite = copy->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = 131;
        if (engine::GameObject* cropChild = childOf(copy, 2))
            for (auto* sprite : cropChild->getComponentsInChildren<engine::SpriteRenderer>(true))
                sprite->sortingOrder = 132;
        notian_infoPort* plot = plotObject->getComponent<notian_infoPort>();
        engine::GameObject* fruitTemplate = templates ? templates->Watermalon_false.get() : nullptr;
        // Bare plots keep their soil copy but get no fruit.
        if (!plot || plot->plot().seed_code.empty() || !fruitTemplate) continue;
        engine::GameObject* fruit = engine::instantiate(*fruitTemplate, page->transform());
        if (!fruit) continue;
        fruit->transform()->setLocalPosition({0, 420, 0});
        fruit->transform()->setLocalScale({50, 50, 1});
        // One template serves every seed; its sprite is replaced by the picture for the plot's
        // seed code.
        if (auto* sprite = fruit->getComponent<engine::SpriteRenderer>())
            sprite->sprite = engine::SpriteLoader::load("fruit_false/" + plot->plot().seed_code);
    }
}

void ui_notian_info::bind(engine::TypeBuilder<ui_notian_info>& type) {
    type.field("back_time", &ui_notian_info::back_time)
        .field("target_pos", &ui_notian_info::target_pos)
        .field("go", &ui_notian_info::go)
        .field("ani", &ui_notian_info::ani)
        .field("open", &ui_notian_info::open)
        .field("close", &ui_notian_info::close)
        .field("moveto_x", &ui_notian_info::moveto_x)
        .field("move_range", &ui_notian_info::move_range)
        .method("back", &ui_notian_info::back)
        .method("crop_obj_forUI", &ui_notian_info::crop_obj_forUI);
}
