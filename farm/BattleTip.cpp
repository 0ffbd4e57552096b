/*
 * Fills a sliding tip with the name of the raided farm and leads the player there. start() looks
 * the farm up by the raid's mf_gu_id and keeps its name and scene code, which TouchArrow() later
 * needs to load the scene. CloseMask() instead dismisses the tip by sliding it and adding the
 * component that ends it.
 */
#include "farm/BattleTip.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "state/earth_sql.h"
#include "ui/UI_size_Pro.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"

void BattleTip::bind(engine::TypeBuilder<BattleTip>& type) {
    type.field("text", &BattleTip::text)
        .field("Mask", &BattleTip::Mask)
        .method("CloseMask", &BattleTip::CloseMask)
        .method("TouchArrow", &BattleTip::TouchArrow);
}

void BattleTip::start() {
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    const auto* fit = canvas ? canvas->getComponent<UI_size_Pro>() : nullptr;
    if (auto* slide = getComponent<lerp_move_ani_public>(); slide && fit) {
        // Wider canvases move the slide's target further left: a ratio of 2.0 by 20, 2.2 by 30,
        // while 1.78 leaves it unchanged.
        if (fit->Aspectratio > 1.9f && fit->Aspectratio < 2.1f)
            slide->t_localpos.x -= 20;
        else if (fit->Aspectratio > 2.1f)
            slide->t_localpos.x -= 30;
    }
    // If no farm matches, Mf_Name and MF_Code keep their values, empty by default.
    for (const Member_Farm& farm : earth_sql::pubMemberFarm) {
        if (farm.gu_id != Get_Event.mf_gu_id) continue;
        Mf_Name = farm.mf_map_name;
        MF_Code = farm.mf_map_code;
        break;
    }
    if (engine::Text* line = text.get()) line->text = "努嚕在" + Mf_Name + "保衛了水果，快去查看結果！";
}

void BattleTip::CloseMask() {
    if (engine::Image* mask = Mask.get()) engine::destroy(mask->gameObject());
    if (auto* slide = getComponent<lerp_move_ani_public>()) slide->set_go_move();
    if (!getComponent<go_die_in_3ss>()) gameObject()->addComponent<go_die_in_3ss>();
}

void BattleTip::TouchArrow() {
    // A raid of a farm the player no longer has names no scene to go to.
    if (MF_Code.empty() || leaving_) return;
    // Set before the load begins, so further presses cannot start a second one.
    leaving_ = true;
    earth_sql::loading_Pro(earth_sql::LoadingMode::ChangeMap);
    startRoutine(loadFarm());
}

engine::Routine BattleTip::loadFarm() {
    engine::SceneManager::loadSceneAsync(MF_Code);
    save_last_ui::reset();
    // Waits one frame only; the routine does not wait for the scene to finish loading.
    co_await engine::nextFrame();
}
