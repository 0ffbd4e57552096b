// animation_evnt's opening-scene events, panel openers, the screen mask, scale and leaving.
// Components of the layers above are reached by their registered names.
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/QelPhoton_Manager.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_strips.h"
#include "state/ports/ui_elf_managerPort.h"
#include "ui/SceneObjects.h"
#include "ui/animation_evnt.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"

namespace {

// Matches the registered type name exactly and returns the first such component. The object keeps
// ownership, so the pointer must not be held beyond the object's life.
engine::Component* componentNamed(engine::GameObject* g, const char* type) {
    engine::Engine* eng = engine::Engine::current();
    if (!g || !eng) return nullptr;
    for (const auto& c : g->components())
        if (const engine::ComponentType* t = eng->registry().typeOf(*c); t && t->name == type) return c.get();
    return nullptr;
}

// Calls a registered method of the component of that type on the object; false when either
// is missing.
bool callNamed(engine::GameObject* g, const char* type, const char* method) {
    engine::Component* c = componentNamed(g, type);
    if (!c) return false;
    // current() needs no check here: componentNamed returns a component only when an engine
    // exists.
    return engine::Engine::current()->registry().call(*c, method);
}

// A missing object and a missing component both give null, so callers need one test.
template <class T> T* onObject(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<T>() : nullptr;
}

// The path is relative to the given transform, with slashes between levels. A missing step, object
// or animator makes the call do nothing.
void setTrigger(engine::Transform* under, const char* path, const char* trigger) {
    engine::Transform* t = under ? under->find(path) : nullptr;
    if (auto* animator = t ? t->gameObject()->getComponent<engine::Animator>() : nullptr) animator->setTrigger(trigger);
}

}  // namespace

void animation_evnt::open_ani() {
    if (auto* logo = onObject<engine::Animator>("cup&logo")) logo->setTrigger("go");
}

void animation_evnt::ui_print_loading() {
    if (!callNamed(engine::GameObject::find("load"), "ui_opening_loading", "init"))
        engine::Log::error("ui_print_loading: no opening loader on \"load\"");
    // The music does not depend on the loader: it starts even when the error above was logged.
    if (auto* music = onObject<engine::AudioSource>("Main Camera")) music->play();
}

void animation_evnt::destroy_effect() {
    if (engine::GameObject* effect = engine::GameObject::find("effect_seed")) engine::destroy(effect);
}

// A toggle on the parent's image, so the result depends on the current state: a second event
// undoes the first. Use setCaption's way, with an explicit value, where the end state matters.
void animation_evnt::image_OP() {
    engine::Transform* parent = transform()->parent();
    if (auto* image = parent ? parent->gameObject()->getComponent<engine::Image>() : nullptr)
        image->setEnabled(!image->enabled());
}

// The picture and the text are set independently, so one of them missing from the scene does not
// stop the other.
void animation_evnt::setCaption(bool shown) {
    if (auto* image = onObject<engine::Image>("text_img")) image->setEnabled(shown);
    if (auto* caption = onObject<engine::Text>("teach_you_text_7")) caption->setEnabled(shown);
}

void animation_evnt::text_img_f() { setCaption(false); }
void animation_evnt::text_img_t() { setCaption(true); }

void animation_evnt::Sys_Option() { earth_sql::InsUI("ui/System_Info", true); }
void animation_evnt::UIAddFarmCoin() { earth_sql::InsUI("ui/UI_coin", true); }
void animation_evnt::InsUI_SignUp() { earth_sql::InsUI("ui/UI_SignUp", true); }
void animation_evnt::UI_QUESTION() { earth_sql::InsUI("ui/UI_QUESTION", true); }
void animation_evnt::eat_ui_open() { earth_sql::InsUI("ui/UI_elf_eat_main", true); }

void animation_evnt::open_UI_elf() {
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    auto form = engine::Resources::load<engine::Prefab>("ui/UI_elf");
    engine::GameObject* panel = canvas && form ? engine::instantiate(*form, canvas->transform()) : nullptr;
    if (!panel) {
        engine::Log::error("open_UI_elf: no main_canvas or no panel resource ui/UI_elf");
        return;
    }
    // The start position is set before set_go_move at the end of this method, so the slide begins
    // with the panel already in place and filled.
    panel->transform()->setLocalPosition({650, 0, 0});
    engine::Transform* child = panel->transform()->find("UI_elf_manager");
    auto* manager = child ? child->gameObject()->getComponent<ui_elf_managerPort>() : nullptr;
    // The manager may be missing from the panel; the steps that do not need it, UI_elf_open, the
    // trigger and the slide, still run.
    if (manager) {
        manager->update_elf_info();
        manager->pos_initial();
    }
    earth_sql_strips::UI_elf_open();
    // Refreshed a second time because UI_elf_open has run since the first refresh; what the panel
    // shows is then read after that call.
    if (manager) manager->update_elf_info();
    setTrigger(panel->transform(), "elf_v4_club/elf_v4", "go");
    if (auto* slide = panel->getComponent<lerp_move_ani_public>()) slide->set_go_move();
}

void animation_evnt::close_UI_elf() {
    engine::Transform* child = transform()->find("UI_elf_manager");
    auto* manager = child ? child->gameObject()->getComponent<ui_elf_managerPort>() : nullptr;
    // Clears the fruit objects out of the strip. Counting upwards relies on destroy leaving the
    // children attached until the loop is over; with an immediate removal the indexes would shift
    // and every second child would be skipped.
    if (engine::GameObject* strip = manager ? manager->fruitStrip() : nullptr)
        for (int i = 0; i < strip->transform()->childCount(); ++i)
            engine::destroy(strip->transform()->child(i)->gameObject());
    // Lets the "option" image take taps again. It is looked up by name in the scene, as it is not
    // part of this panel's own lookups.
    if (auto* option = onObject<engine::Image>("option")) option->raycastTarget = true;
    // The same trigger as in open_UI_elf: the animator's current state decides which way "go"
    // leads.
    setTrigger(transform(), "elf_v4_club/elf_v4", "go");
    // The panel was pushed on the window stack when it slid in: it slides back and leaves it.
    if (auto* slide = getComponent<lerp_move_ani_public>()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    // The panel is not destroyed directly but left to go_die_in_3ss, so it still exists while it
    // slides away.
    gameObject()->addComponent<go_die_in_3ss>();
}

void animation_evnt::OpenPalyerInfo() {
    // With an empty id this call does not open the card. The overlay goes up before the request is
    // sent, so it is already there when an answer comes. If the network manager is gone, the
    // overlay is shown without a request.
    if (HubContext::member().mbr_id.empty()) {
        earth_sql::loading_Pro(earth_sql::LoadingMode::GetID);
        if (QelPhoton_Manager* link = earth_sql::QelPhotonMgr.get()) link->GetMemberID();
        return;
    }
    earth_sql::InsUI("ui/PlayerInfo", true);
}

void animation_evnt::InsUI_FriendList() {
    if (engine::GameObject::find("main_canvas")) {
        earth_sql::InsUI("ui/UI_FriendList", true);
        return;
    }
    // One list at a time: while the list made below is alive, further taps do nothing. Once it is
    // destroyed the reference comes back empty and a new one can be opened. The main_canvas branch
    // above does not use UI_FL.
    if (UI_FL.get()) return;
    engine::GameObject* canvas = engine::GameObject::find("Canvas");
    auto prefab = engine::Resources::load<engine::Prefab>("ui/UI_FriendList");
    if (!canvas || !prefab) {
        engine::Log::error("InsUI_FriendList: no friend list to open here");
        return;
    }
    engine::GameObject* list = engine::instantiate(*prefab, canvas->transform());
    if (!list) return;
    list->transform()->setLocalPosition({360, 0, 0});
    if (auto* slide = list->getComponent<lerp_move_ani_public>()) slide->set_go_move();
    // Stored last, after the null check, so a failed instantiate leaves UI_FL empty and the next
    // tap tries again.
    UI_FL = list;
}

void animation_evnt::uiUpNubu() {
    // The opener's type belongs to a layer above, so it is created through the registry by name.
    // The component is never attached to an object and is freed when this method returns:
    // s_elf_touch__ must not use its own game object or leave work behind that still needs the
    // instance.
    const engine::ComponentType* type = gameObject()->engine()->registry().find("s_elf_touch");
    std::unique_ptr<engine::Component> bare = type && type->create ? type->create() : nullptr;
    if (bare)
        gameObject()->engine()->registry().call(*bare, "s_elf_touch__");
    else
        engine::Log::error("uiUpNubu: no creature stage opener");
}

void animation_evnt::CallNubuManu() { uiUpNubu(); }

void animation_evnt::SeedImgTouch() {
    engine::Camera* camera = engine::Camera::main();
    if (engine::Component* flight = componentNamed(camera ? camera->gameObject() : nullptr, "move")) {
        // The field is set through the registry because this layer does not know the "move" type.
        // FieldInfo::read takes the JSON value and writes it into the component; the error text is
        // not looked at, so a refused value goes unreported.
        const engine::ComponentType* type = gameObject()->engine()->registry().typeOf(*flight);
        std::string error;
        if (const engine::FieldInfo* field = type->field("come_colse"))
            field->read(*flight, nlohmann::json(true), engine::FieldContext{}, error);
    }
    // The seed bar is switched whether or not the camera carries a "move" component. chose is a
    // bool that stays set, unlike a trigger, so repeated taps change nothing.
    if (auto* bar = onObject<engine::Animator>("UI_seed")) bar->setBool("chose", true);
}

void animation_evnt::open_black_massk() { ui::setMaskEnabled(true); }
void animation_evnt::close_black_massk() { ui::setMaskEnabled(false); }

void animation_evnt::setCanvas() {
    ui::setMaskOrder(ui::kIdleMaskOrder);
    // While the creature stage is open the mask order is still reset, but the parent window keeps
    // its place on the stack.
    if (engine::GameObject::find("find_nubu_manager")) return;
    engine::Transform* parent = transform()->parent();
    // UI_lv_judge is called without set_go_move, so this method does not start a slide, unlike
    // close_UI_elf.
    if (auto* window = parent ? parent->gameObject()->getComponent<lerp_move_ani_public>() : nullptr)
        window->UI_lv_judge();
}

// Absolute values, not factors, so repeated events do not add up: this gives 0.5 in x and y,
// set_scale_to_1 gives 0.7, which is 1.4 times as large.
void animation_evnt::set_scale_to_12() { transform()->setLocalScale({0.5f, 0.5f, 1}); }
void animation_evnt::set_scale_to_1() { transform()->setLocalScale({0.7f, 0.7f, 1}); }
void animation_evnt::godie() { engine::destroy(gameObject()); }

void animation_evnt::LogOut() {
    // The false result covers a missing "Game_manager" as well as one without a print_Etc
    // component; both end in the same log line.
    if (!callNamed(engine::GameObject::find("Game_manager"), "print_Etc", "log_out"))
        engine::Log::error("LogOut: no \"Game_manager\" to log out with");
}

void animation_evnt::CloseGame() {
    if (engine::Engine* eng = engine::Engine::current()) eng->quit();
}
