// The stage's orders: water or fertilise the farm with what the creature carries (the farm
// creature does the work once the stage has closed), or go out to fetch water or fertiliser
// (an outing; the stage stays open). Fixed checks refuse first in a set order; then the
// creature may not feel like it, and that refusal starts a cool-down that blocks all four.
#include <string>

#include "creature/CreatureStage.h"
#include "creature/StageLookups.h"
#include "creature/StageOrders.h"
#include "creature/s_elf_AI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "state/earth_sql_creature.h"
#include "ui/SceneObjects.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"

bool CreatureStage::placeRefusal() { return false; }

bool CreatureStage::musicPlaying() const { return playingMusic() != nullptr; }

void CreatureStage::fieldOrder(bool water) {
    if (placeRefusal()) return;
    s_elf_AI* ai = creature::farmCreature();
    if (!ai || ai->muck_time) return;
    if (const char* refusal = creature::fieldOrderRefusal(water, creatureOut(), ColdTime)) {
        ui::showSceneMessage(refusal);
    } else if (!OutChanceJudge()) {
        ui::showSceneMessage(water ? "努嚕現在不想澆水!" : "努嚕現在不想施肥!");
        SpeakSome(false, 2);
    } else {
        (water ? ai->order_water : ai->order_muck) = true;
        if (water) SpeakSome(true, 2);
        if (save_last_ui::lv > 1) save_last_ui::lv = 1;
        creature::setActive(Block.get(), true);
        startRoutine(OrderCloseWait());
        answerOrder();
        if (!water) SpeakSome(true, 2);
    }
}

void CreatureStage::order_nubu_water() { fieldOrder(true); }

void CreatureStage::order_nubu_muck() { fieldOrder(false); }

void CreatureStage::findOrder(bool water) {
    if (placeRefusal()) return;
    if (const char* refusal = creature::findOrderRefusal(creatureOut(), ColdTime)) {
        ui::showSceneMessage(refusal);
    } else if (!OutChanceJudge()) {
        ui::showSceneMessage("努嚕現在不想出門!");
        SpeakSome(false);
    } else {
        SpeakSome(true);
        if (water ? earth_sql_creature::order_go_find_water() : earth_sql_creature::order_go_find_muck())
            answerOrder();
        else
            ui::showSceneMessage("努嚕正在外出中！");
    }
}

void CreatureStage::order_find_water() { findOrder(true); }

void CreatureStage::order_find_muck() { findOrder(false); }

bool CreatureStage::OutChanceJudge() {
    if (!creature::rollWillingness(intimae, ColdTime, MoodColdTime.get(), MoodText.get())) return false;
    startRoutine(SetOutTag());
    return true;
}

void CreatureStage::SpeakSome(bool GoFind, std::int32_t mode) {
    intimae = earth_sql_creature::get_intimate();
    const std::int32_t level = talkLevel(intimae);
    const Enum_am_status status = creature::answerStatus(GoFind);
    if (GoFind) {
        if (musicPlaying()) Closemusic();
        creature::endWash();
    }
    creature::sayLine(nubuTalkOutside.get(), moodLine(level, mode, status));
}

engine::Routine CreatureStage::OrderCloseWait() {
    co_await engine::waitSeconds(3);
    if (lerp_move_ani_public* slide = Lerp_Move_.get()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    check_music();
    NubuBackScenes();
    if (engine::Transform* root = transform()->parent()) root->gameObject()->addComponent<go_die_in_3ss>();
}
