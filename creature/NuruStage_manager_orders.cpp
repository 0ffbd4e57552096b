// The stage's orders: water or fertilise the farm with what the creature carries (the farm
// creature does the work once the stage has closed), or go out to fetch water or fertiliser
// (an outing; the stage stays open). Fixed checks refuse first in a set order; then the
// creature may not feel like it, and that refusal starts a cool-down that blocks all four.
#include <string>
#include <vector>

#include "creature/NuruStage_manager.h"
#include "creature/s_elf_AI.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "creature/ColdTimeText.h"
#include "farm/earth_info_con.h"
#include "model/Member_Mascot.h"
#include "model/QelShare.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "ui/MessageBoxVer002.h"
#include "ui/SceneObjects.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"
#include "ui/text_type_public.h"

namespace {

s_elf_AI* farmCreature() {
    engine::GameObject* g = engine::GameObject::find("s_elf");
    return g ? g->getComponent<s_elf_AI>() : nullptr;
}

bool dead() {
    const Member_Mascot* m = HubContext::creature();
    return m && m->mm_dead_time != QelShare::DefaultTime;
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
    std::int32_t carriedWater = 0, carriedMuck = 0;
    earth_sql_creature::check_save_water_muck(carriedWater, carriedMuck);
    const auto* meters = HubContext::portOn<earth_info_conPort>("earth_info");
    const float field = meters ? (water ? meters->real_water() : meters->real_muck()) : 0.0f;
    const char* unwilling = water ? "努嚕現在不想澆水!" : "努嚕現在不想施肥!";
    if ((water ? carriedWater : carriedMuck) < 1) {
        ui::showSceneMessage(water ? "努嚕已經沒水了" : "努嚕已經沒肥料了");
    } else if (water && field > 100) {
        ui::showSceneMessage("水已經過量了！");
    } else if (field >= (water ? 79.5f : 99.5f)) {
        ui::showSceneMessage(water ? "水已經夠了" : "肥料已經夠了");
    } else if (dead()) {
        ui::showSceneMessage("無法使用\n努嚕已死亡");
    } else if (creatureOut()) {
        ui::showSceneMessage("努嚕正在外出中！");
    } else if (ColdTime > HubContext::now()) {
        ui::showSceneMessage(unwilling);
    } else if (!OutChanceJudge()) {
        ui::showSceneMessage(unwilling);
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
    if (dead()) {
        ui::showSceneMessage("無法使用\n努嚕已死亡");
    } else if (creatureOut()) {
        ui::showSceneMessage("努嚕正在外出中！");
    } else if (ColdTime > HubContext::now()) {
        ui::showSceneMessage("努嚕現在不想出門!");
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
    const auto kind = earth_sql_creature::GetSysMascot();
    std::int32_t p = kind ? kind->sm_out_probability : 0;
    if (const s_elf_AI* ai = farmCreature())
        if (ai->NubuStatus != Nubu_Status::Sleep && ai->NowNubuMood != Nubu_Mood::Angly &&
            ai->NowNubuMood != Nubu_Mood::Cry)
            p = 100;
    if (HubContext::random().rangeInclusive(0, 100) < p) {
        startRoutine(SetOutTag());
        return true;
    }
    LocalInfo info = earth_sql::LoadLoacalInfo();
    const double minutes = 15 - 0.1 * static_cast<double>(intimae);
    info.OutColdTime = LocalInfo::timeText(DeviceTime::addMinutes(HubContext::now(), minutes));
    LocalInfo::readTime(info.OutColdTime, ColdTime);
    if (engine::Text* countdown = MoodColdTime.get())
        if (auto* clock = countdown->getComponent<ColdTimeText>()) clock->ColdTime = ColdTime;
    LoadMoodText(info);
    earth_sql::ChangeLocalInfo(info);
    return false;
}

void NuruStage_manager::SpeakSome(bool GoFind, std::int32_t mode) {
    intimae = earth_sql_creature::get_intimate();
    const std::int32_t level = talkLevel(intimae);
    Enum_am_status status = Enum_am_status::None;
    if (const s_elf_AI* ai = farmCreature()) {
        if (ai->NubuStatus == Nubu_Status::Sleep)
            status = GoFind ? Enum_am_status::SleepYes : Enum_am_status::SleepNo;
        else if (ai->NowNubuMood == Nubu_Mood::Angly)
            status = GoFind ? Enum_am_status::AngryYes : Enum_am_status::AngryNo;
        else if (ai->NowNubuMood == Nubu_Mood::Cry)
            status = GoFind ? Enum_am_status::CryYes : Enum_am_status::CryNo;
    }
    if (GoFind) {
        if (engine::GameObject::find("nubu_music(Clone)")) Closemusic();
        if (engine::GameObject* wash = engine::GameObject::find("nubu_wash")) {
            if (engine::GameObject* hearts = engine::GameObject::find("heart_parti"))
                if (auto* ps = hearts->getComponent<engine::ParticleSystem>()) ps->stop();
            engine::destroy(wash);
        }
    }
    const std::string line = moodLine(level, mode, status);
    // No line for that level, place and state: the creature says nothing.
    if (line.empty()) return;
    if (engine::GameObject* talk = nubuTalkOutside.get())
        if (auto* writer = talk->getComponent<text_type_public>()) {
            writer->text = line;
            writer->type_set();
        }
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
