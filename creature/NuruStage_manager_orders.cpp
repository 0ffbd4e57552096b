// The stage's orders: water or fertilise the farm with what the creature carries (the farm
// creature does the work once the stage has closed), or go out to fetch water or fertiliser
// (an outing; the stage stays open). Fixed checks refuse first in a set order; then the
// creature may not feel like it, and that refusal starts a cool-down that blocks all four.
#include <string>
#include <vector>

#include "creature/NuruStage_manager.h"
#include "creature/StageOrders.h"
#include "creature/s_elf_AI.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "state/HubContext.h"
#include "state/earth_sql_creature.h"
#include "ui/MessageBoxVer002.h"
#include "ui/SceneObjects.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"

namespace {

s_elf_AI* farmCreature() {
    engine::GameObject* g = engine::GameObject::find("s_elf");
    return g ? g->getComponent<s_elf_AI>() : nullptr;
}

void endEatAni() {
    if (engine::GameObject* g = engine::GameObject::find("EatAni")) engine::destroy(g);
}

}  // namespace

bool NuruStage_manager::villageRefusal() {
    if (engine::SceneManager::activeName() != "NuTribe") return false;
    engine::Transform* root = transform()->parent();
    auto prefab = root ? engine::Resources::load<engine::Prefab>("Message/MessageBoxVer002") : nullptr;
    if (!prefab) return true;
    engine::GameObject* box = engine::instantiate(*prefab, root);
    if (auto* message = box->getComponent<MessageBoxVer002>()) {
        if (engine::GameObject* cancel = message->Cancel.get()) cancel->setActive(false);
        message->ShowText = "在努部落中無法使用喔！";
    }
    auto* canvas =
        box->getComponent<engine::Canvas>() ? box->getComponent<engine::Canvas>() : box->addComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 400;
    canvas->sortingLayerName = "New Layer";
    return true;
}

void NuruStage_manager::fly() {
    endEatAni();
    if (engine::GameObject* boss = NuruObj.get())
        if (auto* animator = boss->getComponent<engine::Animator>()) animator->play("飛");
    if (engine::SpriteRenderer* sprite = SleepSprite.get()) sprite->setEnabled(false);
}

void NuruStage_manager::fieldOrder(bool water) {
    if (villageRefusal()) return;
    s_elf_AI* ai = farmCreature();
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
        if (engine::GameObject* block = Block.get()) block->setActive(true);
        startRoutine(OrderCloseWait());
        fly();
        if (!water) SpeakSome(true, 2);
    }
}

void NuruStage_manager::order_nubu_water() { fieldOrder(true); }

void NuruStage_manager::order_nubu_muck() { fieldOrder(false); }

void NuruStage_manager::findOrder(bool water) {
    if (villageRefusal()) return;
    if (const char* refusal = creature::findOrderRefusal(creatureOut(), ColdTime)) {
        ui::showSceneMessage(refusal);
    } else if (!OutChanceJudge()) {
        ui::showSceneMessage("努嚕現在不想出門!");
        SpeakSome(false);
    } else {
        SpeakSome(true);
        if (water ? earth_sql_creature::order_go_find_water() : earth_sql_creature::order_go_find_muck())
            fly();
        else
            ui::showSceneMessage("努嚕正在外出中！");
    }
}

void NuruStage_manager::order_find_water() { findOrder(true); }

void NuruStage_manager::order_find_muck() { findOrder(false); }

bool NuruStage_manager::OutChanceJudge() {
    if (!creature::rollWillingness(intimae, ColdTime, MoodColdTime.get(), MoodText.get())) return false;
    startRoutine(SetOutTag());
    return true;
}

void NuruStage_manager::SpeakSome(bool GoFind, std::int32_t mode) {
    intimae = earth_sql_creature::get_intimate();
    const std::int32_t level = talkLevel(intimae);
    const Enum_am_status status = creature::answerStatus(GoFind);
    if (GoFind) {
        if (engine::GameObject::find("nubu_music(Clone)")) Closemusic();
        creature::endWash();
    }
    creature::sayLine(nubuTalkOutside.get(), moodLine(level, mode, status));
}

engine::Routine NuruStage_manager::OrderCloseWait() {
    co_await engine::waitSeconds(3);
    if (lerp_move_ani_public* slide = Lerp_Move_.get()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    check_music();
    NubuBackScenes();
    if (engine::Transform* root = transform()->parent()) root->gameObject()->addComponent<go_die_in_3ss>();
}

engine::Routine NuruStage_manager::SetOutTag() {
    co_await engine::waitSeconds(4);
    engine::GameObject* tag = ui_out_tag.get();
    if (!tag) co_return;
    tag->setActive(true);
    if (auto* sprite = tag->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(true);
    if (auto* animator = tag->getComponent<engine::Animator>()) animator->setTrigger("go");
}
