// animation_evnt's prop pop-up buttons: the one-shot props and the counted props with their
// refusals, the count left on the bag button and the use effect.
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "state/FloatText.h"
#include "model/QelShare.h"
#include "state/HubContext.h"
#include "state/PropUse.h"
#include "state/earth_sql.h"
#include "state/earth_sql_props.h"
#include "state/ports/nubu_go_out_managerPort.h"
#include "state/ports/s_prop_openPort.h"
#include "ui/SceneObjects.h"
#include "ui/animation_evnt.h"
#include "ui/des_on_bool_open.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ports/UI_prop_info_managerPort.h"

namespace {

// Stops at null when the hierarchy is shorter than n, so callers test the result once. With n = 0
// it returns t itself.
engine::Transform* up(engine::Transform* t, int n) {
    for (int i = 0; i < n && t; ++i) t = t->parent();
    return t;
}

// The window is the pop-up's root, and its manager sits on the child named UI_prop_info_manager.
// Null at any step gives null.
UI_prop_info_managerPort* popupUnder(engine::Transform* window) {
    engine::Transform* t = window ? window->find("UI_prop_info_manager") : nullptr;
    return t ? t->gameObject()->getComponent<UI_prop_info_managerPort>() : nullptr;
}

bool drawn(engine::GameObject* g) {
    auto* sprite = g ? g->getComponent<engine::SpriteRenderer>() : nullptr;
    return sprite && sprite->enabled() && g->activeInHierarchy();
}

// The creature is on an errand: the farm creature's own record when it is in the scene, else
// the stored errand.
bool onErrand() {
    if (auto* errands = HubContext::portOn<nubu_go_out_managerPort>("elf_v7_3d")) return errands->HaveMission();
    return !earth_sql::pubMemberMascotEvent.empty();
}

// Codes without an effect here, prop_9 among them, give null, which showUseEffect takes as nothing
// to show.
const char* countedEffect(const std::string& code) {
    if (code == "prop_5") return "effect/get_power_water";
    if (code == "prop_6") return "effect/get_power_muck";
    if (code == "prop_4") return "effect/get_power_life";
    if (code == "prop_3") return "effect/get_power_str";
    return nullptr;
}

}  // namespace

void animation_evnt::openPlacedPropInfo() {
    engine::Transform* placed = up(transform(), 2);
    auto* slots = HubContext::portOn<s_prop_openPort>("Game_manager");
    if (!placed || !slots) return;
    // gu identifies this one placed object, so two placed props of the same kind are told apart.
    // An empty gu matches no entry below.
    const std::string gu = slots->get_gu_from_obj(placed->gameObject());
    std::string code;
    // st_gu and st_code are parallel lists: the same index means the same prop. The loop ends with
    // the shorter one, so lists of unequal length are not read past their end.
    for (std::size_t i = 0; i < earth_sql::st_gu.size() && i < earth_sql::st_code.size(); ++i)
        if (!gu.empty() && earth_sql::st_gu[i] == gu) {
            // Six characters hold "prop_" and one digit: a longer text beginning with prop_7
            // becomes prop_7. Codes of placed props must therefore have a single digit. A shorter
            // text is kept whole.
            code = earth_sql::st_code[i].substr(0, 6);
            break;
        }
    // Leaves before anything is made, so an object that is not in the lists opens no empty pop-up.
    if (code.empty()) return;
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    auto form = engine::Resources::load<engine::Prefab>("ui/UI_prop_info");
    engine::GameObject* popup = canvas && form ? engine::instantiate(*form, canvas->transform()) : nullptr;
    if (!popup) return;
    popup->transform()->setLocalPosition({360, 0, 0});
    if (auto* slide = popup->getComponent<lerp_move_ani_public>()) slide->set_go_move();
    // The placed object goes along with its code and gu, so the pop-up knows which one was tapped,
    // not just which kind.
    if (UI_prop_info_managerPort* info = popupUnder(popup->transform()))
        info->call_prop_info(code, gu, placed->gameObject());
}

void animation_evnt::bird_in_touch() { openPlacedPropInfo(); }
void animation_evnt::lamp_in_touch() { openPlacedPropInfo(); }

std::string animation_evnt::propCodeOf(const std::string& shown) {
    // A prefix match in list order: if one name is the start of another, the shorter shown name
    // finds whichever comes first. An empty shown name matches the first entry, as every text
    // begins with it.
    for (std::size_t i = 0; i < earth_sql::st_name.size() && i < earth_sql::st_code.size(); ++i)
        if (earth_sql::st_name[i].size() >= shown.size() && earth_sql::st_name[i].compare(0, shown.size(), shown) == 0)
            return earth_sql::st_code[i];
    return "";
}

// Used by prop_use_count when nothing was consumed. Takes the short code; the full catalogue code
// would fall through to the empty text.
std::string animation_evnt::subPropUseCount(const std::string& code) {
    if (code == "prop_3") return "無法使用\n努嚕體力已滿";
    if (code == "prop_4") return "無法使用\n努嚕生命已滿";
    if (code == "prop_5") return "無法使用\n努嚕水量已滿";
    if (code == "prop_6") return "無法使用\n努嚕肥料已滿";
    if (code == "prop_9") return "無法使用\n努嚕親密度已滿";
    return "";
}

void animation_evnt::close_prop_use_info(engine::GameObject* popup, const std::string& button, std::int32_t re_count) {
    // The popup argument is the manager's object; the window that slides and leaves the stack is
    // its parent.
    if (engine::Transform* window = popup ? popup->transform()->parent() : nullptr) {
        if (auto* slide = window->gameObject()->getComponent<lerp_move_ani_public>()) {
            slide->set_go_move();
            slide->UI_lv_judge();
        }
        // An existing des_on_bool_open is reused, so closing twice does not put a second one on
        // the window.
        auto* later = window->gameObject()->getComponent<des_on_bool_open>();
        if (!later) later = window->gameObject()->addComponent<des_on_bool_open>();
        later->set_ide();
    }
    // Works by name after the window was told to close, because the button is in the bag and not
    // in the window. An empty name skips the lookup.
    engine::GameObject* item = button.empty() ? nullptr : engine::GameObject::find(button);
    engine::Transform* second = item && item->transform()->childCount() > 1 ? item->transform()->child(1) : nullptr;
    // The second child carries the count: "5" with re_count 2 becomes "3", and re_count 0 keeps
    // the number. Text that is not a number reads as 0, and nothing stops the result at zero, so
    // re_count must not exceed what is shown.
    if (auto* count = second ? second->gameObject()->getComponent<engine::Text>() : nullptr)
        count->text = std::to_string(std::atoi(count->text.c_str()) - re_count);
}

bool animation_evnt::OnMainStage(const std::string& effect) {
    engine::GameObject* stage = engine::GameObject::find("find_nubu_boss");
    // The farm creature counts as in sight when elf_v7_3d is drawn or when a direct child of
    // RestPos(Club) is.
    bool onFarm = drawn(engine::GameObject::find("elf_v7_3d"));
    if (engine::GameObject* rest = engine::GameObject::find("RestPos(Club)"))
        for (int i = 0; i < rest->transform()->childCount(); ++i)
            onFarm = onFarm || drawn(rest->transform()->child(i)->gameObject());
    const bool village = engine::SceneManager::activeName() == "NuTribe";
    // In the village scene the stage creature is used whatever the farm objects say. Elsewhere
    // false sends showUseEffect on to its canvas effect.
    if (!village && onFarm) return false;
    auto form = engine::Resources::load<engine::Prefab>("effect/UsePropEffect");
    auto look = engine::Resources::load<engine::Prefab>(effect);
    if (!stage || !form) {
        engine::Log::error("OnMainStage: no stage creature or no effect/UsePropEffect for ", effect);
        // True although nothing was shown: false would mean the farm case and make the caller put
        // the effect on the canvas instead.
        return true;
    }
    engine::GameObject* made = engine::instantiate(*form, stage->transform());
    if (!made) return true;
    auto* particles = made->getComponentInChildren<engine::ParticleSystem>();
    // The effect named by the argument is not shown here. A temporary copy is made just to read
    // its start colour, which is given to the common UsePropEffect; without a copy or particles
    // that effect keeps its own colour.
    engine::GameObject* sample = look ? engine::instantiate(*look) : nullptr;
    if (auto* from = sample ? sample->getComponentInChildren<engine::ParticleSystem>() : nullptr; from && particles)
        particles->startColor = from->startColor;
    // Removed at once, after the colour was copied, so the sample does not stay in the scene
    // beside the real effect.
    if (sample) engine::Engine::current()->destroyImmediate(sample);
    auto* die = made->addComponent<go_die_in_3ss>();
    if (village) die->delay_time = 3;
    return true;
}

void animation_evnt::showUseEffect(const char* effect) {
    // The order matters: OnMainStage already shows the effect on the stage creature, so it must
    // not run for a null effect, and what follows is for its false result alone.
    if (!effect || OnMainStage(effect)) return;
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    auto form = engine::Resources::load<engine::Prefab>(effect);
    if (!canvas || !form) {
        engine::Log::error("prop use: missing effect resource ", effect);
        return;
    }
    if (engine::GameObject* made = engine::instantiate(*form, canvas->transform())) {
        made->transform()->setLocalPosition({0, 110, 0});
        made->transform()->setLocalScale({1, 1, 1});
        made->addComponent<go_die_in_3ss>()->delay_time = 7;
    }
}

void animation_evnt::prop_use() {
    // This button sits three levels below the window, the one of prop_use_count four. Moving
    // either in the prefab means changing the number, or popupUnder finds nothing and the tap does
    // nothing.
    engine::Transform* window = up(transform(), 3);
    UI_prop_info_managerPort* popup = popupUnder(window);
    if (!popup) return;
    // The find needs no check, as popupUnder has just found the same child.
    engine::GameObject* popupObject = window->find("UI_prop_info_manager")->gameObject();
    // Two forms of the code are in use: the full one for the stock and the use itself, the short
    // one for the comparisons and the effect.
    const std::string full = propCodeOf(popup->chName());
    const std::string code = PropUse::shortCode(full);
    const Member_Mascot* creature = HubContext::creature();
    // No creature counts as hp 0. That lets prop_13 pass its check, while prop_11 and prop_12 are
    // refused.
    const float hp = creature ? FloatText::toFloat(creature->mm_hp) : 0.0f;
    std::string refusal;
    if (code == "prop_13" && hp > 0) {
        refusal = "無法使用\n努嚕並沒有死亡!";
    } else if (code == "prop_11") {
        // The missing experience is reported before the missing creature: with mm_last_exe 0 and
        // hp 0 the first message is shown, with mm_last_exe 50 and hp 0 the second.
        if (!creature || creature->mm_last_exe == 0)
            refusal = "無法使用\n上一個努嚕沒有經驗";
        else if (hp <= 0)
            refusal = "無法使用\n新的努嚕還沒來";
    } else if (code == "prop_12") {
        // One harvest entry with mh_dead equal to 1 is enough to go on to the hp check.
        bool left = false;
        for (const Member_Harvest& h : earth_sql::pubMemberHarvest) left = left || h.mh_dead == 1;
        if (!left)
            refusal = "無法使用\n上一個努嚕沒有水果";
        else if (hp <= 0)
            refusal = "無法使用\n新的努嚕還沒來";
    }
    if (!refusal.empty()) {
        ui::showSceneMessage(refusal);
        // A refusal closes the pop-up too, with 0 so that the bag button keeps its number.
        close_prop_use_info(popupObject, popup->propName(), 0);
        return;
    }
    // The bag button drops by what the stock really gave, not by one on trust.
    const std::string tool = HubContext::toolGuidOfCode(full);
    // Must be read before judge_prop_use, which may change the stock. With 4 held before and 3
    // after, the button drops by 1; if nothing was taken, the difference is 0.
    const std::int32_t before = PropUse::held(earth_sql::pubMemberTool, tool);
    earth_sql_props::judge_prop_use(full);
    close_prop_use_info(popupObject, popup->propName(), before - PropUse::held(earth_sql::pubMemberTool, tool));
    showUseEffect(code == "prop_12"   ? "effect/get_power_prop12"
                  : code == "prop_11" ? "effect/get_power_prop11"
                                      : nullptr);
}

void animation_evnt::prop_use_count() {
    const Member_Mascot* creature = HubContext::creature();
    // Death is read from the time stamp, where DefaultTime means alive; prop_use goes by hp. With
    // no creature the check passes. The pop-up stays open after this refusal.
    if (creature && creature->mm_dead_time != QelShare::DefaultTime) {
        ui::showSceneMessage("無法使用\n努嚕已死亡");
        return;
    }
    engine::Transform* window = up(transform(), 4);
    UI_prop_info_managerPort* popup = popupUnder(window);
    if (!popup) return;
    engine::GameObject* popupObject = window->find("UI_prop_info_manager")->gameObject();
    const std::string code = propCodeOf(popup->chName());
    engine::Transform* picker = up(transform(), 2);
    // The count is the text on the picker's fourth child, so the order of children in the prefab
    // matters.
    engine::Transform* countObject = picker && picker->childCount() > 3 ? picker->child(3) : nullptr;
    auto* countText = countObject ? countObject->gameObject()->getComponent<engine::Text>() : nullptr;
    // A missing text and one that does not start with a number both read as 0 and end in the
    // refusal below, as does a negative count.
    const std::int32_t count = countText ? std::atoi(countText->text.c_str()) : 0;
    if (count <= 0) {
        ui::showSceneMessage("無法使用\n使用數量為０");
        return;
    }
    if (onErrand()) {
        ui::showSceneMessage("無法使用\n努嚕外出中");
        // Closes the window directly instead of through close_prop_use_info: the bag button is not
        // touched, and add_goDie takes the window away.
        if (auto* slide = window->gameObject()->getComponent<lerp_move_ani_public>()) {
            slide->set_go_move();
            slide->UI_lv_judge();
            slide->add_goDie();
        }
        return;
    }
    // What was used can differ from what was asked, so the button and the message below go by the
    // result: 5 asked and 2 used take a button from 9 to 7.
    const std::int32_t used = earth_sql_props::judge_prop_use(code, count);
    const std::string effect = PropUse::shortCode(code);
    close_prop_use_info(popupObject, popup->propName(), used);
    // The pop-up is closed in both cases. With nothing used, the message is chosen by the short
    // code and is empty for a code subPropUseCount does not list.
    if (used > 0)
        showUseEffect(countedEffect(effect));
    else
        ui::showSceneMessage(subPropUseCount(effect));
}
