/*
 * Lays out the warning panel for its mode and carries out the gift of water or fertiliser. start
 * reads mode once for the layout, so setMode has to come before it. In the gift modes start calls
 * CallDesc, which finds the prop and sets MaxCount, the ceiling for addBut. The chosen number is
 * kept in the text of ui_count alone: showCount writes it and count parses it back. ConfirmUse
 * checks the creature and that number, passes both prop code and number to earth_sql_props, and
 * then sends the panel away.
 */
#include "creature/ui_warn_des_manager.h"

#include <algorithm>
#include <cstdlib>

#include "creature/nubu_go_out_manager.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot.h"
#include "model/QelShare.h"
#include "model/Sys_Tool.h"
#include "state/HubContext.h"
#include "state/PropUse.h"
#include "state/earth_sql.h"
#include "state/earth_sql_props.h"
#include "ui/SceneObjects.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"

namespace {

void show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.get()) o->setActive(on);
}

void show(const engine::Ref<engine::Text>& t, bool on) {
    if (engine::Text* label = t.get()) label->gameObject()->setActive(on);
}

void setText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (engine::Text* label = t.get()) label->text = text;
}

// The text lists are bound data and may be shorter than the range of modes: with three titles,
// mode 3 gives an empty string instead of a read past the end.
std::string entry(const std::vector<std::string>& texts, std::int32_t mode) {
    return mode >= 0 && static_cast<std::size_t>(mode) < texts.size() ? texts[static_cast<std::size_t>(mode)]
                                                                      : std::string();
}

// Gives null when the root, the path or the text component is absent; setText then skips that
// label.
engine::Text* labelAt(engine::GameObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->gameObject()->getComponent<engine::Text>() : nullptr;
}

}  // namespace

// The first block of switches sets the plain warning layout, and the branches after it change only
// what differs for their mode. The labels are found by path first because the later setText calls
// write through them.
void ui_warn_des_manager::start() {
    engine::GameObject* panel = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    titleT = labelAt(panel, "ObjClub/title");
    des_1T = labelAt(panel, "ObjClub/des_");
    des_2T = labelAt(panel, "ObjClub/des_2");
    show(UseProp, false);
    show(IknowBut, true);
    show(closeBut, false);
    show(ToolImg, false);
    show(desc1, true);
    show(desc2, true);
    show(descLine2, true);
    show(desc3, false);
    show(descLine3, false);
    // The gift layout swaps the acknowledge button for the use and close controls, and the third
    // description takes the place of the second. It returns early so that the warning texts below
    // do not fill the small title again.
    if (mode == 3 || mode == 4) {
        show(IknowBut, false);
        show(UseProp, true);
        setText(titleT, entry(title, mode));
        setText(des_1T, entry(des_1, mode));
        setText(LittleTitleText, "");
        show(desc2, false);
        show(descLine2, false);
        // This call does more than fetch a text: it also sets MaxCount, and until then addBut
        // cannot raise the number above 0.
        setText(desc3, CallDesc(propCode()));
        show(desc3, true);
        show(descLine3, true);
        show(closeBut, true);
        if (engine::Image* picture = PropImg.get()) picture->sprite = engine::SpriteLoader::load("prop/" + propCode());
        return;
    }
    setText(titleT, entry(title, mode));
    setText(des_1T, entry(des_1, mode));
    setText(des_2T, entry(des_2, mode));
    setText(LittleTitleText, entry(LittleTitle, mode));
    // Mode 1 alone also turns on the two remedy pictures, which are found by path as they have no
    // bound field.
    if (mode == 1) {
        for (const char* remedy : {"ObjClub/prop_img/light", "ObjClub/prop_img/rain"})
            if (engine::Transform* t = panel->transform()->find(remedy)) t->gameObject()->setActive(true);
        show(ToolImg, true);
    }
}

// MaxCount is cleared first, so each early return leaves nothing to give. The tool row's id, not
// its code, is the key for counting the player's stock. Owning 14 gives a limit of 10, owning 4
// gives 4, and owning none returns a hint to buy more in place of the description.
std::string ui_warn_des_manager::CallDesc(const std::string& st_code) {
    MaxCount = 0;
    std::vector<Sys_Tool> tools;
    if (!HubContext::sysTools(tools)) return {};
    auto row = std::find_if(tools.begin(), tools.end(), [&](const Sys_Tool& t) { return t.st_code == st_code; });
    if (row == tools.end()) return {};
    stGuid = row->gu_id.toString();
    const std::int32_t owned = PropUse::held(earth_sql::pubMemberTool, stGuid);
    if (owned <= 0) {
        if (st_code == "prop_5") return "你的背包已沒有瓶裝水，請先至商店購買...";
        if (st_code == "prop_6") return "你的背包已沒有肥料，請先至商店購買...";
        return {};
    }
    MaxCount = std::min(owned, kMostAtOnce);
    return row->st_desc;
}

// atoi turns empty or non-numeric text into 0, the same as a missing label, and ConfirmUse refuses
// 0.
std::int32_t ui_warn_des_manager::count() const {
    const engine::Text* label = ui_count.get();
    return label ? std::atoi(label->text.c_str()) : 0;
}

void ui_warn_des_manager::showCount(std::int32_t n) { setText(ui_count, std::to_string(n)); }

// Stops at MaxCount: with a limit of 4, a press at 3 shows 4 and further presses change nothing.
void ui_warn_des_manager::addBut() {
    if (count() < MaxCount) showCount(count() + 1);
}

void ui_warn_des_manager::ReduceBut() {
    if (count() > 0) showCount(count() - 1);
}

// One enabled sprite among the rest positions is enough to return false; only then is the standing
// body checked. Objects that are not found count as not shown, so with both absent the result is
// true.
bool ui_warn_des_manager::OnMainStage() {
    if (engine::GameObject* spots = engine::GameObject::find("RestPos(Club)")) {
        for (engine::Transform* child : spots->transform()->children()) {
            auto* sprite = child->gameObject()->getComponent<engine::SpriteRenderer>();
            if (sprite && sprite->enabled()) return false;
        }
    }
    engine::GameObject* body = engine::GameObject::find("elf_v7_3d");
    auto* sprite = body ? body->getComponent<engine::SpriteRenderer>() : nullptr;
    return !(sprite && sprite->enabled());
}

// The checks run in order: dead or no creature, out on an errand, then a number of 0. Each refusal
// shows its message and leaves the panel open with the number unchanged. A death time equal to
// DefaultTime marks a living creature.
void ui_warn_des_manager::ConfirmUse() {
    const Member_Mascot* creature = HubContext::creature();
    if (!creature || creature->mm_dead_time != QelShare::DefaultTime) {
        ui::showSceneMessage("無法使用\n努嚕已死亡");
        return;
    }
    if (engine::GameObject* body = engine::GameObject::find("elf_v7_3d")) {
        if (auto* errands = body->getComponent<nubu_go_out_manager>(); errands && errands->HaveMission()) {
            ui::showSceneMessage("無法使用\n努嚕外出中");
            return;
        }
    }
    const std::int32_t n = count();
    if (n <= 0) {
        ui::showSceneMessage("無法使用\n使用數量為０");
        return;
    }
    const std::string code = propCode();
    earth_sql_props::judge_prop_use(code, n);
    // OnMainStage is true when the creature is not visible on the farm, so the negation plays the
    // effect only while it can be seen there.
    if (!OnMainStage()) {
        auto prefab = engine::Resources::load<engine::Prefab>(code == "prop_5" ? "effect/get_power_water"
                                                                               : "effect/get_power_muck");
        engine::GameObject* canvas = engine::GameObject::find("main_canvas");
        if (prefab && canvas) {
            engine::GameObject* effect = engine::instantiate(*prefab, canvas->transform());
            effect->transform()->setLocalPosition({0, 110, 0});
            effect->transform()->setLocalScale({1, 1, 1});
            // The effect hangs from the canvas and has its own delay, so it does not depend on the
            // panel, which starts to leave just below.
            effect->addComponent<go_die_in_3ss>()->delay_time = static_cast<float>(kEffectSeconds);
        }
    }
    // With the number back at 0, another press while the panel slides out ends at the zero check
    // instead of giving the props twice.
    showCount(0);
    engine::GameObject* panel = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    if (auto* slide = panel ? panel->getComponent<lerp_move_ani_public>() : nullptr) {
        slide->set_go_move();
        slide->UI_lv_judge();
        slide->add_goDie();
    }
}

// titleT, des_1T and des_2T are not registered because start finds them by path; MaxCount and
// stGuid come from CallDesc.
void ui_warn_des_manager::bind(engine::TypeBuilder<ui_warn_des_manager>& type) {
    type.field("UseProp", &ui_warn_des_manager::UseProp)
        .field("IknowBut", &ui_warn_des_manager::IknowBut)
        .field("closeBut", &ui_warn_des_manager::closeBut)
        .field("ToolImg", &ui_warn_des_manager::ToolImg)
        .field("titleText", &ui_warn_des_manager::titleText)
        .field("LittleTitleText", &ui_warn_des_manager::LittleTitleText)
        .field("desc1", &ui_warn_des_manager::desc1)
        .field("desc2", &ui_warn_des_manager::desc2)
        .field("desc3", &ui_warn_des_manager::desc3)
        .field("descLine1", &ui_warn_des_manager::descLine1)
        .field("descLine2", &ui_warn_des_manager::descLine2)
        .field("descLine3", &ui_warn_des_manager::descLine3)
        .field("ui_count", &ui_warn_des_manager::ui_count)
        .field("PropImg", &ui_warn_des_manager::PropImg)
        .field("title", &ui_warn_des_manager::title)
        .field("LittleTitle", &ui_warn_des_manager::LittleTitle)
        .field("des_1", &ui_warn_des_manager::des_1)
        .field("des_2", &ui_warn_des_manager::des_2)
        .field("mode", &ui_warn_des_manager::mode)
        .method("addBut", &ui_warn_des_manager::addBut)
        .method("ReduceBut", &ui_warn_des_manager::ReduceBut)
        .method("ConfirmUse", &ui_warn_des_manager::ConfirmUse);
}
