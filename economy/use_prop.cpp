/*
 * Turns a press, drag and release on a prop button into one use of that prop. press() switches
 * open_ray on and makes the icon copy, update() then runs prop_ray_() every frame to refresh
 * get_hit and use_t, and touch_up() switches the aim off and picks the use from the code, its base
 * and those two fields. No count is stored here: the stock is read when a use is tried and again
 * when the text is refreshed. The order matters, since press() clears the last drag's aim and
 * touch_up() relies on what the aiming left behind.
 */
#include "economy/use_prop.h"

#include <array>
#include <cstdlib>

#include "economy/UI_prop_info_manager.h"
#include "economy/s_prop_open.h"
#include "economy/ui_prop_manageer.h"
#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "farm/NewFarmToolCheck.h"
#include "farm/notian_info.h"
#include "platform/services/Services.h"
#include "state/FarmTools.h"
#include "state/HubContext.h"
#include "state/PropUse.h"
#include "state/earth_sql.h"
#include "state/earth_sql_props.h"
#include "state/earth_sql_tools.h"
#include "ui/SceneObjects.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ports/print_EtcPort.h"
#include "shell/Teachobj6.h"

namespace {

constexpr const char* kEmptyStock = "無法使用 \n道具可用數量已為0";
constexpr const char* kAlreadyOnField = "無法使用\n場上已有此道具";
constexpr const char* kNoCrop = "田地裡沒有作物喔";
constexpr const char* kRipe = "無法使用 \n作物已成長完成！";
// Scale of the plot the growth prop aims at, a fifth larger in x and y; plainPlots() puts kPlain
// back.
constexpr engine::Vector3 kAimed{1.2f, 1.2f, 1};
constexpr engine::Vector3 kPlain{1, 1, 1};

// A missing object and an index past the last child both give null, so callers need a single
// check.
engine::GameObject* childOf(engine::GameObject* g, int index) {
    if (!g || index < 0 || index >= g->transform()->childCount()) return nullptr;
    return g->transform()->child(index)->gameObject();
}

void tint(engine::GameObject* plot, engine::Color color) {
    if (auto* sprite = plot ? plot->getComponent<engine::SpriteRenderer>() : nullptr) sprite->color = color;
}

// The first 2D collider met by the main camera's ray through a screen point.
engine::GameObject* rayHit(engine::Vector2 at, float length) {
    engine::Camera* camera = engine::Camera::main();
    engine::Engine* engine = engine::Engine::current();
    // Null stands for no camera, no engine, or a ray that meets nothing within length.
    if (!camera || !engine) return nullptr;
    const engine::Ray ray = camera->screenPointToRay(at);
    const engine::RaycastHit2DInfo hit =
        engine::PhysicsSystem2D::of(*engine).getRayIntersection(ray.origin, ray.direction, length);
    return hit ? hit.collider->gameObject() : nullptr;
}

// These bases go through name_check() on release. None of them is in the opensPopup() list, so no
// popup follows a successful use.
bool isFieldProp(const std::string& base) { return base == "prop_7" || base == "prop_8" || base == "prop_2"; }

bool isFarmTool(const std::string& base) {
    return base == NewFarmToolCheck::kMumu || base == NewFarmToolCheck::kRainrain ||
           base == NewFarmToolCheck::kDirtydirty;
}

}  // namespace

// The underscore after the 1 matters: "prop_1" and "prop_1_48" match, while "prop_13_2" does not.
bool use_prop::isGrowthProp(const std::string& code) { return code == "prop_1" || code.rfind("prop_1_", 0) == 0; }

// Whole strings are compared, so this needs the base: "prop_3" matches, a full code such as
// "prop_3_48" does not.
bool use_prop::opensPopup(const std::string& codeBase) {
    static const std::array<const char*, 8> codes = {"prop_3",  "prop_4", "prop_5",  "prop_9",
                                                     "prop_13", "prop_6", "prop_12", "prop_11"};
    for (const char* c : codes)
        if (codeBase == c) return true;
    return false;
}

void use_prop::start() {
    // The component sits on a child of the button, and the button's own name carries the prop
    // code. Without a parent nothing below is set up.
    if (engine::Transform* parent = transform()->parent()) obj = parent->gameObject();
    engine::GameObject* button = obj.get();
    if (!button) return;
    code = button->name();
    name = earth_sql_tools::name_change(code);
    Prop_Manageer = engine::GameObject::find("ui_prop_manageer");
    // Prop_Manageer stays empty even when a placeholder is made, so bar() still gives null and its
    // callers leave out their calls.
    if (engine::Engine* e = engine::Engine::current(); e && !Prop_Manageer)
        if (const engine::ComponentType* stand = e->registry().find("NuTripe.UseProp"); stand && stand->create)
            managerPlaceholder = stand->create();
    if (engine::GameObject* label = childOf(button, 1)) count_text = label->getComponent<engine::Text>();
    // ins_prop_ui() hangs the popup on the canvas found here; with neither name in the scene no
    // popup is made.
    canvas_500 = engine::GameObject::find("canvas_500");
    if (!canvas_500) canvas_500 = engine::GameObject::find("SubCanvas");
}

void use_prop::update() {
    if (open_ray) prop_ray_();
}

ui_prop_manageer* use_prop::bar() const {
    engine::GameObject* manager = Prop_Manageer.get();
    return manager ? manager->getComponent<ui_prop_manageer>() : nullptr;
}

void use_prop::touch_down() { press(3); }

void use_prop::Fm_touch_down() { press(0); }

// iconChild is the icon's place among the button's children, 3 for touch_down() and 0 for
// Fm_touch_down(). Aiming is on even if that child is missing; then just no icon follows the
// finger.
void use_prop::press(int iconChild) {
    open_ray = true;
    // Each drag is judged afresh: nothing aimed at yet.
    get_hit = false;
    use_t.reset();
    if (ui_prop_manageer* b = bar()) b->set_useing_tool(true);
    engine::GameObject* button = obj.get();
    engine::GameObject* icon = childOf(button, iconChild);
    if (!icon) return;
    // A copy left by a press that had no release goes first, so one copy at most is held.
    if (engine::GameObject* old = colon.get()) engine::destroy(old);
    colon = engine::instantiate(*icon, transform()->position(), engine::Quaternion::identity(), button->transform());
    if (engine::GameObject* copy = colon.get(); copy && isGrowthProp(code)) {
        if (auto* image = copy->getComponent<engine::Image>())
            image->sprite = engine::SpriteLoader::load("prop/prop_1-1");
    }
}

engine::Vector2 use_prop::aimPoint(bool lowered) const {
    engine::Vector2 at{};
    if (platform::Services::current().device.platformKind() == platform::PlatformKind::Desktop)
        at = engine::Input::mousePosition();
    else if (engine::Input::touchCount() == 1)
        at = engine::Input::getTouch(0).position;
    // Screen y grows upward, so lowering subtracts: a finger at (300, 500) aims at (300, 300).
    if (lowered) at.y -= kGrowthAimBelow;
    return at;
}

// Goes over earth_1 to earth_9. The plot passed as except keeps the scale and colour it was just
// given; null resets them all.
void use_prop::plainPlots(const engine::GameObject* except) {
    for (int i = 1; i <= 9; ++i) {
        engine::GameObject* plot = engine::GameObject::find("earth_" + std::to_string(i));
        if (!plot || plot == except) continue;
        plot->transform()->setLocalScale(kPlain);
        tint(plot, engine::Color::white());
    }
}

void use_prop::prop_ray_() {
    const bool growth = isGrowthProp(code);
    // The point is lowered only while an icon copy is held; the same point then serves the ray and
    // the icon's place.
    const engine::Vector2 at = aimPoint(growth && colon);
    engine::GameObject* hit = rayHit(at, kRayLength);
    if (hit && hit->compareTag("notian")) {
        get_hit = true;
        engine::Transform* parent = hit->transform()->parent();
        // The tagged collider is on a child of the plot, so the plot is its parent, known by the
        // "earth_" prefix. Only the growth prop needs to know which plot it is; for the others
        // get_hit is enough.
        if (growth && parent && parent->gameObject()->name().rfind("earth_", 0) == 0) {
            engine::GameObject* plot = parent->gameObject();
            use_t = plot;
            plot->transform()->setLocalScale(kAimed);
            tint(plot, cho_color);
            plainPlots(plot);
        }
    } else if (hit) {
        get_hit = false;
        use_t.reset();
    } else {
        // With no collider under the ray get_hit keeps its value; within a drag only a hit on some
        // other collider clears it.
        use_t.reset();
        plainPlots(nullptr);
    }
    engine::GameObject* copy = colon.get();
    engine::Transform* parent = copy ? copy->transform()->parent() : nullptr;
    engine::Vector2 local;
    // The copy hangs under the button, so the screen point has to be turned into that parent's
    // local space before it can be used as a position.
    if (!parent || !engine::DrawList::screenPointToLocal(*parent, at, local)) return;
    copy->transform()->setLocalPosition({local.x, local.y, 0});
    if (code.rfind("prop_1", 0) == 0) {
        // This shift is made in world space, after the local position is set, and is repeated each
        // frame because that position is set anew each time.
        engine::Vector3 p = copy->transform()->position();
        p.y -= 5;
        copy->transform()->setPosition(p);
    }
}

std::int32_t use_prop::prop_count_get() const {
    return PropUse::held(earth_sql::pubMemberTool, HubContext::toolGuidOfCode(code));
}

void use_prop::showCount() {
    if (engine::Text* shown = count_text.get()) shown->text = std::to_string(prop_count_get());
}

// Decides what the release does. Field props and farm tools need get_hit, the popup needs a
// release off the interface, and the growth prop needs a plot in use_t. The empty-stock check
// stands before them all, so none of them runs with a count of 0.
void use_prop::touch_up() {
    if (engine::GameObject* copy = colon.get()) engine::destroy(copy);
    if (engine::GameObject* extra = pos_c.get()) engine::destroy(extra);
    colon.reset();
    if (ui_prop_manageer* b = bar()) b->set_useing_tool(false);
    // Every release ends the aim, also one that is refused.
    open_ray = false;
    const bool growth = isGrowthProp(code);
    // Only the look of the plots is reset; use_t stays set for useOnPlot() below.
    if (growth) plainPlots(nullptr);
    if (prop_count_get() <= 0) {
        ui::showSceneMessage(kEmptyStock);
        return;
    }
    if (get_hit && isFieldProp(name)) {
        if (!name_check()) {
            ui::showSceneMessage(kAlreadyOnField);
            return;
        }
    } else if (get_hit && isFarmTool(name)) {
        useFarmTool();
    }
    // The release is judged at the finger itself, not at the lowered aim. Meeting no collider
    // counts as being off the interface.
    engine::GameObject* released = rayHit(aimPoint(false), kRayLength);
    if (!released || !released->compareTag("ui")) ins_prop_ui();
    if (growth) useOnPlot();
}

// Hands the full code to s_prop_open and refreshes the count only on success. False also covers a
// scene without that component, and touch_up() shows the same message for both.
bool use_prop::name_check() {
    engine::GameObject* manager = engine::GameObject::find("Game_manager");
    auto* slots = manager ? manager->getComponent<s_prop_open>() : nullptr;
    if (!slots || !slots->start_prop(code)) return false;
    showCount();
    return true;
}

void use_prop::useFarmTool() {
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    NewFarmToolCheck* placer = canvas ? canvas->getComponent<NewFarmToolCheck>() : nullptr;
    // Where the canvas has no NewFarmToolCheck, this local one does the work and lives only for
    // this call.
    NewFarmToolCheck plain;
    if (!placer) placer = &plain;
    if (placer->CheckTool(name)) {
        ui::showSceneMessage(kAlreadyOnField);
        return;
    }
    if (name == NewFarmToolCheck::kMumu) placer->InsMumu();
    if (name == NewFarmToolCheck::kRainrain) placer->InsRainrain();
    if (name == NewFarmToolCheck::kDirtydirty) placer->InsDirtydirty();
    // The tool is placed first and the stock lowered next, so the count shown already lacks the
    // one just used.
    earth_sql_tools::reduce_tool(name);
    showCount();
}

void use_prop::useOnPlot() {
    engine::GameObject* plot = use_t.get();
    auto* info = plot ? plot->getComponent<notian_info>() : nullptr;
    if (!info) return;
    // An empty seed_code means nothing is planted. Both refusals here come before
    // judge_prop_use(), so they cost no prop.
    if (info->seed_code.empty()) {
        ui::showSceneMessage(kNoCrop);
        return;
    }
    if (info->crop_status >= 5) {
        ui::showSceneMessage(kRipe);
        return;
    }
    // The digit follows the six characters of "earth_": "earth_7" gives '7' - '0' = 7. A shorter
    // name gives 0.
    const std::int32_t number = plot->name().size() > 6 ? plot->name()[6] - '0' : 0;
    // Kept to tell whether a prop was really taken: with 3 held, the count must read 2 after
    // judge_prop_use(), or the crop is left as it is.
    const std::int32_t before = prop_count_get();
    earth_sql_props::judge_prop_use(code);
    // The crop ripens only once its prop has been taken from the stock.
    if (prop_count_get() != before - 1) return;
    earth_sql_props::check_use_prop_1(code, number);
    // The tutorial's growth-prop step waits for this use.
    if (engine::GameObject* step = engine::GameObject::find("Teachobj6(Clone)"))
        if (auto* teach = step->getComponent<Teachobj6>()) teach->UseProp1 = true;
    showCount();
    if (auto effect = engine::Resources::load<engine::Prefab>("effect/prop_1")) {
        // Made under the plot so that a zero local position centres it there, then detached, so
        // later changes to the plot no longer reach it.
        if (engine::GameObject* made = engine::instantiate(*effect, plot->transform())) {
            made->transform()->setLocalPosition({0, 0, 0});
            made->transform()->setParent(nullptr, true);
        }
    }
    auto* sounds = HubContext::portOn<print_EtcPort>("Game_manager");
    if (sounds && sounds->Sound_effect()) ui::playSceneAudio("audio_eat_3");
}

// touch_up() calls this for any kind of prop, and the list in opensPopup() turns the others away.
void use_prop::ins_prop_ui() {
    if (!opensPopup(name)) return;
    const bool village = engine::SceneManager::activeName() == "NuTribe";
    auto popup = engine::Resources::load<engine::Prefab>(village ? "ui/VL_UI_prop_info" : "ui/UI_prop_info");
    engine::GameObject* canvas = canvas_500.get();
    engine::GameObject* made = popup && canvas ? engine::instantiate(*popup, canvas->transform()) : nullptr;
    if (!made) return;
    made->transform()->setLocalPosition({360, 0, 0});
    if (auto* slide = made->getComponent<lerp_move_ani_public>()) slide->set_go_move();
    engine::Transform* holder = made->transform()->find("UI_prop_info_manager");
    if (auto* info = holder ? holder->gameObject()->getComponent<UI_prop_info_manager>() : nullptr) {
        // The popup gets the current stock as its upper count. call_prop_info() takes the base,
        // while prop_name takes the button's name, which is the full code.
        info->get_max_count = prop_count_get();
        info->call_prop_info(name, "", nullptr);
        if (engine::GameObject* button = obj.get()) info->prop_name = button->name();
    }
    if (!village) return;
    // Village only: the mask's canvas is given its own sorting layer and order in place of those
    // inherited from its parent canvas.
    engine::GameObject* mask = engine::GameObject::find("BlackMask");
    if (auto* sorting = mask ? mask->getComponent<engine::Canvas>() : nullptr) {
        sorting->overrideSorting = true;
        sorting->sortingLayerName = "New Layer";
        sorting->sortingOrder = 11;
    }
}

// Drag, Down and Up just pass the event on to the bar, and do nothing in a scene without one.
void use_prop::Drag() {
    if (ui_prop_manageer* b = bar()) b->PropUIDrag();
}

void use_prop::Down() {
    if (ui_prop_manageer* b = bar()) b->propUIDown();
}

void use_prop::Up() {
    if (ui_prop_manageer* b = bar()) b->propUIUp();
}

// colon and managerPlaceholder are not registered; press() and start() fill them at run time.
void use_prop::bind(engine::TypeBuilder<use_prop>& type) {
    type.field("obj", &use_prop::obj)
        .field("name", &use_prop::name)
        .field("code", &use_prop::code)
        .field("open_ray", &use_prop::open_ray)
        .field("get_hit", &use_prop::get_hit)
        .field("use_target", &use_prop::use_target)
        .field("Prop_Manageer", &use_prop::Prop_Manageer)
        .field("use_t", &use_prop::use_t)
        .field("canvas_500", &use_prop::canvas_500)
        .field("cho_color", &use_prop::cho_color)
        .field("count_text", &use_prop::count_text)
        .field("pos_c", &use_prop::pos_c)
        .method("touch_down", &use_prop::touch_down)
        .method("Fm_touch_down", &use_prop::Fm_touch_down)
        .method("touch_up", &use_prop::touch_up)
        .method("Drag", &use_prop::Drag)
        .method("Down", &use_prop::Down)
        .method("Up", &use_prop::Up);
}
