/*
 * Handles touches on the farm field: choosing a plot, dragging a seed from the bar or tapping one
 * and then the plots, and passing on the sickle. update moves the camera, then runs the touch
 * steps in a fixed order on shared state such as Hit_ob, seed, GetSeed and t_earth. Planting has
 * two steps: notian_write_sql takes a seed from the stock and marks the plot, then complete works
 * out the times and saves it. In a drag the second step waits for seed_up, whose save_data sweep
 * finishes plots without an end time; a tap does both at once.
 */
#include "farm/move.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/DevelopmentKeys.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/crop_info.h"
#include "farm/notian_info.h"
#include "ui/ports/ui_prop_manageerPort.h"
#include "farm/seedUIMoveRange.h"
#include "farm/ui_notian_manager.h"
#include "platform/services/Services.h"
#include "shell/ports/teachYouPort.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_plots.h"
#include "state/earth_sql_strips.h"
#include "state/ports/s_elf_AIPort.h"
#include "state/ports/ui_message_managerPort.h"

namespace {

constexpr float kSelectDistance = 100;
constexpr engine::Vector3 kSelected{1.2f, 1.2f, 1};
constexpr engine::Vector3 kPlain{1, 1, 1};

notian_info* plotOf(engine::GameObject* plot) { return plot ? plot->getComponent<notian_info>() : nullptr; }

// True as soon as a seed code is set, so also for a plot sown during the present drag that has no
// end time yet.
bool planted(engine::GameObject* plot) {
    notian_info* info = plotOf(plot);
    return info && !info->seed_code.empty();
}

engine::GameObject* parentOf(engine::GameObject* child) {
    engine::Transform* parent = child ? child->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void setScale(engine::GameObject* object, engine::Vector3 scale) {
    if (object) object->transform()->setLocalScale(scale);
}

void animatorOn(engine::GameObject* plot, bool on) {
    if (auto* animator = plot ? plot->getComponent<engine::Animator>() : nullptr) animator->setEnabled(on);
}

// The practice flag of "Game_manager" (normal play without one).
float practiceFlag() {
    auto* practice = HubContext::portOn<teachYouPort>("Game_manager");
    return practice ? practice->exe() : 1;
}

// The whole number of the digits of a gauge text; 0 when it has none.
int gaugeNumber(const std::string& objectName) {
    engine::GameObject* object = engine::GameObject::find(objectName);
    auto* text = object ? object->getComponent<engine::Text>() : nullptr;
    if (!text) return 0;
    long long value = 0;
    for (char c : text->text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) continue;
        // "80%" gives 80. Capping at each digit keeps value small enough that the next times ten
        // cannot overflow long long, however many digits there are.
        value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
    }
    return static_cast<int>(value);
}

// "3" gives 3; "0", "10" and "earth_3" give 0, which the caller takes as no plot number.
int plotNumber(const std::string& colliderName) {
    if (colliderName.size() != 1 || colliderName[0] < '1' || colliderName[0] > '9') return 0;
    return colliderName[0] - '0';
}

}  // namespace

// Ten places, so that plots 1 to 9 sit at their own number; start leaves place 0 empty and
// save_data skips it.
move::move() : earth(10) {}

void move::start() {
    club = img_club::current();
    // The dragged seed's template comes with the other templates unless the scene names one.
    if (!watermelon_seed && club) watermelon_seed = club->Watermalon_seed;
    seed_club = engine::GameObject::find("seed_club");
    if (engine::GameObject* bar = engine::GameObject::find("UI_seed")) seed_ani = bar->getComponent<engine::Animator>();
    Hit_ob.reset();
    earth_current.reset();
    for (int i = 1; i <= 9; ++i) earth[i] = engine::GameObject::find("earth_" + std::to_string(i));
    if (!notian_collider)
        if (engine::GameObject* field = engine::GameObject::find("notian_collider"))
            notian_collider = field->getComponent<engine::Collider2D>();
    startCamera(*transform());
}

void move::update() {
    Conditions conditions;
    conditions.phone = platform::Services::current().device.platformKind() != platform::PlatformKind::Desktop;
    conditions.tutorialDone = HubContext::tutorialDone();
    auto* props = HubContext::portOn<ui_prop_manageerPort>("ui_prop_manageer");
    conditions.toolMode = props && props->useing_tool();
    conditions.seedDragged = static_cast<bool>(seed);
    // The camera goes first because the steps after it cast their rays from it. ray_hit comes
    // before RayForPoint, so a touch on empty ground with a plot chosen has already dropped the
    // picked seed when RayForPoint looks at GetSeed.
    cameraFrame(*transform(), conditions);
    ray_hit();
    RayForPoint();
    seed_img_color();
    seed_judge();
    if (engine::DevelopmentKeys::down(engine::KeyCode::B)) GoRunRun();
}

bool move::touchBegan() const {
    return engine::Input::touchCount() > 0 && engine::Input::getTouch(0).phase == engine::TouchPhase::Began;
}

bool move::rayOf(const engine::Touch& touch, engine::Vector3& origin, engine::Vector3& direction) const {
    engine::Camera* camera = getComponent<engine::Camera>();
    if (!camera) camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Ray ray = camera->screenPointToRay(touch.position);
    origin = ray.origin;
    direction = ray.direction;
    return true;
}

// The bar's state is kept in the animator's chose flag. Without an animator the bar counts as
// closed, and seed_judge then empties the strip.
bool move::barOpen() const { return seed_ani && seed_ani->getBool("chose"); }

void move::setBar(bool open) {
    if (seed_ani) seed_ani->setBool("chose", open);
}

void move::ray_hit() {
    // A touch that begins on an interface element over the field is not a touch on a plot.
    if (!touchBegan() || engine::EventSystem::isPointerOverGameObject()) return;
    engine::Vector3 origin, direction;
    if (!rayOf(engine::Input::getTouch(0), origin, direction)) return;
    auto& physics = engine::PhysicsSystem2D::of(*gameObject()->engine());
    const engine::RaycastHit2DInfo hit = physics.getRayIntersection(origin, direction, kSelectDistance);
    engine::GameObject* touched = hit ? hit.collider->gameObject() : nullptr;
    if (touched && touched->name() == "notian_collider") {
        come_colse = true;
        return;
    }
    if (touched && touched->name() == "bird") {
        if (auto* animator = touched->getComponent<engine::Animator>()) animator->setTrigger("go");
        return;
    }
    if (!touched) {
        letGo();
        return;
    }
    // A touch that hits something else, such as a stop_move object, leaves the choice and the bar
    // as they were.
    if (touched->compareTag("stop_move") || !touched->compareTag("notian")) return;
    engine::GameObject* plot = parentOf(touched);
    if (!plot) return;
    if (!Hit_ob) {
        Hit_ob = plot;
        setScale(plot, kSelected);
        choose = true;
        earth_info(plot);
        GetInfoFromNotian(plot);
    } else if (Hit_ob->name() == plot->name()) {
        setScale(Hit_ob.get(), kPlain);
        choose = false;
        Hit_ob.reset();
        if (!GetSeed) earth_info(nullptr);
    } else {
        setScale(Hit_ob.get(), kPlain);
        setScale(plot, kSelected);
        Hit_ob = plot;
        GetInfoFromNotian(plot);
        earth_info(plot);
    }
}

// GetSeed is cleared only if a plot was chosen; the bar is told to close in both cases, and stays
// open while take_seed is set.
void move::letGo() {
    if (Hit_ob) {
        setScale(Hit_ob.get(), kPlain);
        choose = false;
        earth_info(nullptr);
        Hit_ob.reset();
        GetSeed = false;
    }
    earth_info(nullptr);
}

// Opens or closes the bar for a plot. Null asks to close it, which is refused while a bag is held
// down, so the bar does not shut under the finger. An empty plot is also kept in t_earth, the
// target of SinglePlanting; a planted one leaves t_earth as it was. With the practice flag below 1
// a touched plot does nothing to the bar.
void move::earth_info(engine::GameObject* plot) {
    if (!plot) {
        if (!take_seed) setBar(false);
        return;
    }
    if (practiceFlag() < 1) return;
    if (!planted(plot)) {
        setBar(true);
        t_earth = plot;
    } else {
        setBar(false);
    }
}

void move::GetInfoFromNotian(engine::GameObject* plot) {
    if (!planted(plot) || engine::GameObject::find("Teachobj6(Clone)")) return;
    engine::GameObject* pager = earth_sql::InsUI("ui/ui_notian_", true);
    if (!pager) return;
    pager->transform()->setLocalPosition({0, 0, 0});
    engine::Transform* first = pager->transform()->child(0);
    auto* pages = first ? first->gameObject()->getComponent<ui_notian_manager>() : nullptr;
    if (!pages) return;
    // Set before the pager starts, which builds its pages from them.
    pages->now_code = PlotFields::numberOf(plot->name());
    // With plots 2, 5 and 9 planted and 5 touched, code becomes 2, 5, 9, so the pager is given the
    // planted plots alone.
    pages->code.clear();
    for (int i = 1; i <= 9; ++i)
        if (planted(engine::GameObject::find("earth_" + std::to_string(i)))) pages->code.push_back(i);
}

// Keeps the strip in step with the bar, once per frame: filled when the bar is open and the strip
// empty, cleared when it is closed.
void move::seed_judge() {
    engine::GameObject* strip = seed_club.get();
    if (!strip) return;
    engine::Transform& bags = *strip->transform();
    if (barOpen()) {
        // A strip with children counts as already filled; without this the seeds would be fetched
        // again on the next frame. Bags still on their way out also delay the refill until they
        // are gone.
        if (bags.childCount() > 0) return;
        earth_sql_strips::get_player_seed_data();
        if (auto* range = strip->getComponent<seedUIMoveRange>()) range->child = bags.childCount();
        auto shop = engine::Resources::load<engine::Prefab>("obj/seed_shop");
        if (!shop) return;
        engine::Vector3 place{0, 0, 0};
        // The shop button goes 73.1 to the right of the last bag: at 219.3 when that bag is at
        // 146.2, or at 0 with no bags.
        if (bags.childCount() > 0)
            place = bags.child(bags.childCount() - 1)->localPosition() + engine::Vector3{73.1f, 0, 0};
        if (engine::GameObject* button = engine::instantiate(*shop, &bags))
            button->transform()->setLocalPosition(place);
        return;
    }
    for (int i = 0; i < bags.childCount(); ++i) {
        engine::GameObject* bag = bags.child(i)->gameObject();
        if (!bag->isBeingDestroyed()) engine::destroy(bag);
    }
}

void move::set_color(engine::GameObject* bag) {
    if (effect_seed) engine::destroy(effect_seed.get());
    // The bag now pressed: bagColour tints it and seed_up puts the marker on it. The contect_data
    // call here is matched by colse_data at the end of seed_up.
    seed_img = bag;
    earth_sql::contect_data();
}

void move::seed_down(const std::string& seedCode) {
    // take_seed and time_down are set before the early return, so that seed_up can still tell a
    // tap from a hold when no seed was made.
    GetSeed = false;
    take_seed = true;
    time_down = engine::Time::time();
    refused_.reset();
    if (engine::Input::touchCount() != 1 || !watermelon_seed) return;
    const engine::Vector3 at = transform()->position();
    engine::GameObject* dragged = engine::instantiate(*watermelon_seed, at, engine::Quaternion::euler({0, 0, 140}));
    if (!dragged) return;
    dragged->setActive(true);
    dragged->transform()->setLocalScale({3, 3, 1});
    dragged->setName(seedCode);
    if (auto* sprite = dragged->getComponent<engine::SpriteRenderer>())
        sprite->sprite = engine::SpriteLoader::load("100x100/" + seedCode);
    seed = dragged;
    t_SeedName = seedCode;
    // The seed is made at this object's own place, so it stays hidden until seed_img_color has put
    // it under the finger.
    showSeed(false);
}

void move::showSeed(bool shown) {
    if (auto* sprite = seed ? seed->getComponent<engine::SpriteRenderer>() : nullptr) sprite->setEnabled(shown);
}

void move::bagColour(float value) {
    // The value goes into alpha as well: 0 makes the bag vanish while its seed is out, 1 brings it
    // back.
    if (auto* image = seed_img ? seed_img->getComponent<engine::Image>() : nullptr)
        image->color = {value, value, value, value};
}

void move::seed_img_color() {
    if (engine::Input::touchCount() < 1) return;
    if (!seed) {
        bagColour(1);
        return;
    }
    const engine::Touch touch = engine::Input::getTouch(0);
    engine::Vector3 origin, direction;
    if (!rayOf(touch, origin, direction)) return;
    // The seed hangs on the touch ray, seed_dis along from its origin, and so stays under the
    // finger.
    const auto follow = [&] { seed->transform()->setPosition(origin + direction * seed_dis); };
    engine::RaycastHit3D hit;
    // An ending touch casts no ray, so hit stays empty and nothing is sown on the frame of
    // release.
    if (touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary ||
        touch.phase == engine::TouchPhase::Began)
        hit = engine::Physics3D::of(*gameObject()->engine()).raycast(origin, direction);
    engine::GameObject* touched = hit ? hit.collider->gameObject() : nullptr;
    if (!touched) {
        follow();
        showSeed(true);
        bagColour(0);
        return;
    }
    if (touched->name() == "ui_block" || touched->name() == "ui_block_mid") {
        showSeed(false);
        bagColour(1);
        return;
    }
    if (!touched->compareTag("notian")) {
        follow();
        showSeed(true);
        bagColour(0);
        return;
    }
    engine::GameObject* plot = parentOf(touched);
    if (!plot) return;
    if (!earth_current) {
        earth_current = plot;
        refused_.reset();
        // Looked up once per drag: notian_return clears earth_current on release, so the next drag
        // comes through here again.
        earth_sql::data_seed(seed->name());
    } else if (earth_current.get() == plot) {
        if (auto* animator = plot->getComponent<engine::Animator>()) {
            animator->setEnabled(true);
            animator->setBool("choose", true);
        }
    } else {
        if (auto* animator = earth_current->getComponent<engine::Animator>()) animator->setBool("choose", false);
        earth_current = plot;
        refused_.reset();
    }
    if (const int n = plotNumber(touched->name())) earth[n] = plot;
    follow();
    // A refusal is shown once per plot hovered, not on every frame the seed stays over it.
    if (refused_.get() == plot) return;
    // A copy, because judge_earth_info may destroy the seed and clear the reference during the
    // call below.
    const std::string code = seed->name();
    notian_write_sql(plot, code);
    if (!planted(plot)) refused_ = plot;
}

void move::seed_up() {
    time_up = engine::Time::time();
    take_seed = false;
    // A tap picks the seed instead of dragging it: GetSeed stays set, and later touches on plots
    // sow it through RayForPoint.
    if (time_up - time_down < kTapSeconds && engine::Input::touchCount() <= 1) {
        GetSeed = true;
        while (engine::GameObject* old = engine::GameObject::find("effect_seed")) {
            // find may still return a marker that is already being destroyed; without the break
            // the loop would not end on it.
            if (old->isBeingDestroyed()) break;
            engine::destroy(old);
        }
        engine::GameObject* bag = seed_img.get();
        if (club && club->effect_seed && bag) {
            engine::GameObject* marker =
                engine::instantiate(*club->effect_seed, bag->transform()->position(), engine::Quaternion::identity());
            if (marker) {
                marker->setActive(true);
                if (seed_club) marker->transform()->setParent(seed_club->transform());
                marker->transform()->setSiblingIndex(0);
                marker->transform()->setLocalScale({0.65f, 0.65f, 1});
                marker->setName("effect_seed");
                if (bag->transform()->localPosition().x > 364) {
                    engine::Vector3 p = marker->transform()->localPosition();
                    marker->transform()->setLocalPosition({p.x + 3.5f, p.y, p.z});
                }
                effect_seed = marker;
            }
        }
    }
    bagColour(1);
    notian_return(earth);
    if (seed) engine::destroy(seed.get());
    seed.reset();
    earth_sql::colse_data();
    for (int i = 1; i <= 9; ++i) setScale(earth[i].get(), kPlain);
    refused_.reset();
}

void move::seed_drog() {
    engine::GameObject* strip = seed_club.get();
    if (!strip || engine::GameObject::find("Teachobj3(Clone)")) return;
    float dx = 0;
    if (engine::Input::touchCount() == 1) {
        const engine::Touch touch = engine::Input::getTouch(0);
        engine::Vector3 origin, direction;
        if (!rayOf(touch, origin, direction)) return;
        const engine::RaycastHit2DInfo hit =
            engine::PhysicsSystem2D::of(*gameObject()->engine()).getRayIntersection(origin, direction);
        // A finger moves the strip only while it is over a collider tagged ui, so a drag over the
        // field does not scroll the bags.
        if (!hit || !hit.collider->gameObject()->compareTag("ui")) return;
        dx = touch.deltaPosition.x * earth_sql::TouchSpeed;
    } else if (platform::Services::current().device.platformKind() == platform::PlatformKind::Desktop) {
        dx = engine::Input::getAxis("Mouse X") * 15;
    }
    engine::Transform& bags = *strip->transform();
    const engine::Vector3 p = bags.localPosition();
    bags.setLocalPosition({p.x + dx, p.y, p.z});
}

void move::notian_return(const std::vector<engine::Ref<engine::GameObject>>& plots) {
    startRoutine(save_data(plots));
    if (t_earth && !planted(t_earth.get())) setScale(t_earth.get(), kSelected);
    earth_current.reset();
}

// plots is taken by value because the routine goes on over later frames, when the caller's list
// may have changed. One existing plot is handled per frame; missing ones are skipped. Only a plot
// with a seed but no end time is completed, so a repeated sweep, as from X_button, does not write
// the finished ones again.
engine::Routine move::save_data(std::vector<engine::Ref<engine::GameObject>> plots) {
    for (const engine::Ref<engine::GameObject>& ref : plots) {
        engine::GameObject* plot = ref.get();
        if (!plot) continue;
        animatorOn(plot, false);
        setScale(plot, kPlain);
        notian_info* info = plotOf(plot);
        if (info && !info->seed_code.empty() && notian_info::isUnset(info->end_time)) complete(*info);
        co_await engine::nextFrame();
    }
}

void move::X_button() { notian_return(earth); }

void move::GoRunRun() { engine::SceneManager::loadScene("3RunRun"); }

bool move::judge_earth_info() {
    const char* refusal = nullptr;
    // The gauges are read from their texts on screen, so a missing gauge counts as 0 and refuses.
    // Water is asked first: with both at 0 only the water message appears.
    if (gaugeNumber("earth_info_water_text_p") <= 0) {
        refusal = "水量不足！";
        if (seed) engine::destroy(seed.get());
        seed.reset();
    } else if (gaugeNumber("earth_info_muck_text_p") <= 0) {
        refusal = "肥料不足！";
    }
    if (!refusal) return true;
    if (auto* box = HubContext::portOn<ui_message_managerPort>("ui_message_manager")) {
        box->setMessageText(refusal);
        box->setConfirmShown(true);
        box->setCancel(false);
        box->setTouchProMode(0);
        box->call_message();
    }
    // A refusal also drops the picked seed and its marker, so a seed has to be tapped again before
    // touches on plots sow.
    GetSeed = false;
    t_SeedName.clear();
    if (effect_seed) engine::destroy(effect_seed.get());
    effect_seed.reset();
    return false;
}

void move::notian_write_sql(engine::GameObject* plot, const std::string& seedCode) {
    animatorOn(plot, true);
    notian_info* info = plotOf(plot);
    // The order of the tests matters: a planted plot leaves before the gauges are judged, so
    // hovering it brings no message. seedCode can refer to t_SeedName, which a refusal clears, so
    // it must not be used after one.
    if (!info || !info->seed_code.empty() || !judge_earth_info()) return;
    earth_sql::teach_you_planting = false;
    const std::int32_t left = earth_sql_plots::seed_count_update(seedCode);
    // 0 left means the last seed has just been taken and is sown; a negative count sows nothing.
    if (left >= 0) {
        info->seed_code = seedCode;
        info->start_time = HubContext::now();
        info->crop.reset();
        if (club && !club->Watermelon.empty()) info->crop = club->Watermelon[0];
        if (auto* growth = info->crop ? info->crop->getComponent<crop_info>() : nullptr) growth->start_growing = false;
        earth_sql_plots::update_exe(1);
        if (auto* creature = HubContext::portOn<s_elf_AIPort>("s_elf"))
            creature->setPlanting_crop(creature->planting_crop() + 1);
    }
    // The bag is named after its seed code and has its count in its first child; a negative left
    // is shown as 0.
    engine::Transform* bag = seed_club ? seed_club->transform()->find(seedCode) : nullptr;
    engine::Transform* count = bag && bag->childCount() > 0 ? bag->child(0) : nullptr;
    if (auto* text = count ? count->gameObject()->getComponent<engine::Text>() : nullptr)
        text->text = std::to_string(std::max(left, 0));
}

// A failed lookup leaves the plot without an end time, so a later save_data sweep takes it up
// again.
void move::complete(notian_info& plot) {
    // The plot's own seed, not the last one looked up: the sweep may run after another drag.
    if (!earth_sql::data_seed(plot.seed_code)) return;
    // The minutes are chained, with each time counted from the one before: a start at 12:00 with
    // lengths 30, 60 and 20 gives 12:30, 13:30 and 13:50.
    plot.end_time = DeviceTime::addMinutes(plot.start_time, earth_sql::grow_length);
    plot.harverst_time = DeviceTime::addMinutes(plot.end_time, earth_sql::harverst_length);
    plot.wither_time = DeviceTime::addMinutes(plot.harverst_time, earth_sql::wither_length);
    plot.how_long = plot.end_time - plot.start_time;
    plot.bug_count = earth_sql::bug_count;
    plot.get_count = earth_sql::get_count;
    plot.crop_name = earth_sql::crop_name;
    earth_sql_plots::earth_savedata(plot);
    if (auto* growth = plot.crop ? plot.crop->getComponent<crop_info>() : nullptr) growth->start_growing = true;
}

// Sows the seed picked by a tap on the plot now touched. GetSeed stays set afterwards, so one pick
// can serve several plots, one touch at a time. Touching something that is not a plot drops the
// pick, while a ray that hits nothing ends here without a change.
void move::RayForPoint() {
    if (!GetSeed || engine::Input::touchCount() != 1 || !touchBegan()) return;
    engine::Vector3 origin, direction;
    if (!rayOf(engine::Input::getTouch(0), origin, direction)) return;
    const engine::RaycastHit3D hit = engine::Physics3D::of(*gameObject()->engine()).raycast(origin, direction);
    if (!hit) return;
    engine::GameObject* touched = hit.collider->gameObject();
    if (!touched->compareTag("notian")) {
        GetSeed = false;
        t_SeedName.clear();
        return;
    }
    engine::GameObject* plot = parentOf(touched);
    if (!plot || planted(plot) || !judge_earth_info()) return;
    SinglePlantingForPoint(plot, t_SeedName);
    if (auto* source = plot->getComponent<engine::AudioSource>()) source->play();
}

void move::SinglePlantingForPoint(engine::GameObject* plot, const std::string& seedCode) {
    earth_sql::contect_data();
    notian_write_sql(plot, seedCode);
    notian_info* info = plotOf(plot);
    // The plot is finished at once, as no sweep follows a tap. With no seed left seed_code is
    // still empty and nothing is saved.
    if (info && !info->seed_code.empty() && notian_info::isUnset(info->end_time)) complete(*info);
    earth_sql::colse_data();
}

void move::SinglePlanting() {
    engine::GameObject* plot = t_earth.get();
    if (!plot) return;
    earth_sql::contect_data();
    notian_write_sql(plot, t_SeedName);
    notian_info* info = plotOf(plot);
    if (info && !info->seed_code.empty() && notian_info::isUnset(info->end_time)) {
        // notian_write_sql switched the animator on; a single planting has no seed_up to switch it
        // off again.
        animatorOn(plot, false);
        setScale(plot, kPlain);
        complete(*info);
    }
    earth_sql::colse_data();
}

void move::sickle_down() {
    // Taking up the sickle puts the seed bar away and lets go of the chosen plot.
    letGo();
    sickleDown(*transform(), come_colse);
}

void move::sickle_drag() { sickleDrag(*transform()); }

void move::sickle_up() { sickleUp(); }

void move::bind(engine::TypeBuilder<move>& type) {
    type.field("take_seed", &move::take_seed)
        .field("ui_block", &move::ui_block)
        .field("ui_block_mid", &move::ui_block_mid)
        .field("notian_collider", &move::notian_collider)
        .field("come_close_pos", &move::come_close_pos)
        .field("camaMax_z", &move::camaMax_z)
        .field("camaMin_z", &move::camaMin_z)
        .field("speed_m", &move::speed_m)
        .field("lerp", &move::lerp)
        .field("watermelon_seed", &move::watermelon_seed)
        .field("seed_dis", &move::seed_dis)
        .field("seed_club", &move::seed_club)
        .field("choose", &move::choose)
        .field("GetSeed", &move::GetSeed)
        .field("t_SeedName", &move::t_SeedName)
        .field("come_colse", &move::come_colse)
        .method("seed_up", &move::seed_up)
        .method("seed_down", &move::seed_down)
        .method("seed_drog", &move::seed_drog)
        .method("X_button", &move::X_button)
        .method("GoRunRun", &move::GoRunRun)
        .method("SinglePlanting", &move::SinglePlanting)
        .method("sickle_down", &move::sickle_down)
        .method("sickle_drag", &move::sickle_drag)
        .method("sickle_up", &move::sickle_up);
}
