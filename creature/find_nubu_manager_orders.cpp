// The first layout's music mode and orders. Music: the mood sprite gives way to the music
// object and intimacy rises by one a second from 5 s after the start, up to 30 points above
// where it started. Orders: the checks and the willingness roll of the second layout, without
// its village refusal; an accepted order shows the creature jumping.
#include <algorithm>
#include <string>

#include "creature/StageOrders.h"
#include "creature/find_nubu_check.h"
#include "creature/find_nubu_manager.h"
#include "creature/s_elf_AI.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql_creature.h"
#include "ui/Easing.h"
#include "ui/SceneObjects.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"
#include "ui/text_type_public.h"

namespace {

float now() { return static_cast<float>(engine::Time::time()); }

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* g = object.get()) g->setActive(on);
}

void setSpriteEnabled(const engine::Ref<engine::SpriteRenderer>& sprite, bool on) {
    if (engine::SpriteRenderer* s = sprite.get()) s->setEnabled(on);
}

void toggleEnabled(const engine::Ref<engine::Animator>& animator) {
    if (engine::Animator* a = animator.get()) a->setEnabled(!a->enabled());
}

void sceneAudio(const char* name, bool play) {
    if (engine::GameObject* g = engine::GameObject::find(name))
        if (auto* source = g->getComponent<engine::AudioSource>()) play ? source->play() : source->stop();
}

void backgroundMusic(bool play) {
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* source = camera->getComponent<engine::AudioSource>()) play ? source->play() : source->stop();
}

void typewriter(const engine::Ref<engine::GameObject>& talk, bool type) {
    if (engine::GameObject* g = talk.get())
        if (auto* writer = g->getComponent<text_type_public>()) type ? writer->type_set() : writer->text_null();
}

s_elf_AI* farmCreature() {
    engine::GameObject* g = engine::GameObject::find("s_elf");
    return g ? g->getComponent<s_elf_AI>() : nullptr;
}

}  // namespace

void find_nubu_manager::LisMusic() {
    if (creature::creatureDead()) {
        ui::showSceneMessage("無法使用\n努嚕已死亡");
        return;
    }
    if (creatureOut()) {
        ui::showSceneMessage("無法使用\n努嚕外出中");
        return;
    }
    NuruStage_manager::openMusicPanel(true);
    ui::setMaskOrder(400);
}

void find_nubu_manager::stopMusicSaving(engine::GameObject* playing) {
    if (playing) engine::destroy(playing);
    setSpriteEnabled(find_nubu_boss, true);
    sceneAudio("audio_nubu_music", false);
    backgroundMusic(true);
    lis_music_ = false;
    typewriter(nubuTalkOutside, true);
    if (intim_100) {
        intim_100 = false;
        intimae = 100;
    }
    earth_sql_creature::update_intimate(intimae);
    toggleEnabled(heart_ani);
    setActive(heart_parti, false);
    sceneAudio("audio_close", true);
}

void find_nubu_manager::music() {
    engine::GameObject* playing = name.empty() ? nullptr : engine::GameObject::find(name);
    if (playing) {
        stopMusicSaving(playing);
        return;
    }
    if (engine::GameObject* wash = engine::GameObject::find("nubu_wash")) engine::destroy(wash);
    auto templ = engine::Resources::load<engine::Prefab>(music_nubu);
    engine::GameObject* copy =
        templ ? engine::instantiate(*templ, transform()->position(), engine::Quaternion::identity()) : nullptr;
    if (copy) {
        copy->transform()->setParent(transform()->parent());
        copy->transform()->setLocalPosition({45, 133, 0});
        copy->transform()->setLocalScale({20, 20, 1});
        name = copy->name();
    }
    colon = copy;
    setSpriteEnabled(find_nubu_boss, false);
    sceneAudio("audio_nubu_music", true);
    backgroundMusic(false);
    lis_music_ = true;
    typewriter(nubuTalkOutside, false);
    update_time = now() + 5;
    toggleEnabled(heart_ani);
    setActive(heart_parti, true);
    max_add_intimate = intimae + 30;
    sceneAudio("audio_open", true);
}

void find_nubu_manager::Closemusic() { stopMusicSaving(name.empty() ? nullptr : engine::GameObject::find(name)); }

void find_nubu_manager::check_music() {
    if (engine::GameObject* playing = name.empty() ? nullptr : engine::GameObject::find(name)) {
        engine::destroy(playing);
        if (engine::SpriteRenderer* sprite = find_nubu_boss.get()) sprite->setEnabled(!sprite->enabled());
        sceneAudio("audio_nubu_music", false);
        backgroundMusic(true);
        lis_music_ = false;
        toggleEnabled(heart_ani);
        if (engine::GameObject* parti = heart_parti.get()) parti->setActive(!parti->activeSelf());
    }
    if (engine::Transform* panel = transform()->parent())
        if (auto* check = panel->gameObject()->getComponent<find_nubu_check>()) check->close = true;
}

void find_nubu_manager::update_intimate() {
    if (!lis_music_) return;
    max_add_intimate = std::min(max_add_intimate, 100.0f);
    engine::Text* text = heart_text.get();
    if (now() > update_time) {
        update_time = now() + 1;
        intimae += 1;
        if (intimae > 100) {
            intimae = 100;
            if (text) text->text = "100%";
        }
        if (intimae >= max_add_intimate) intimae = max_add_intimate;
        if (intimae != 100 && text) {
            text->text = NuruStage_manager::heartNumber(intimae) + "%";
            text->transform()->setLocalScale({0.17f, 0.17f, 0.17f});
            if (engine::GameObject* effect = engine::GameObject::find("heart_text_effect"))
                if (auto* particles = effect->getComponent<engine::ParticleSystem>()) particles->play();
        }
        if (Member_Mascot* m = HubContext::creature()) {
            const float stored = FloatText::toFloat(m->mm_intimate);
            if (stored < max_add_intimate) m->mm_intimate = FloatText::toDecimal(std::min(stored + 1, 100.0f));
        }
    }
    if (text) {
        const engine::Vector3 rest{0.1f, 0.1f, 0.1f};
        if (engine::Vector3::distance(text->transform()->localScale(), rest) > 0.01f)
            text->transform()->setLocalScale(
                ui::easeToward(text->transform()->localScale(), {0.108f, 0.108f, 0.108f}, 0.2f));
    }
    if (engine::Image* fill = img.get()) fill->fillAmount += (intimae * 0.01f - fill->fillAmount) * 0.2f;
}

void find_nubu_manager::jump() {
    if (engine::GameObject* pose = engine::GameObject::find("EatAni")) engine::destroy(pose);
    if (auto prefab = engine::Resources::load<engine::Prefab>("obj/Jump"))
        engine::instantiate(*prefab, transform()->parent());
    setSpriteEnabled(SleepSprite, false);
}

void find_nubu_manager::fieldOrder(bool water) {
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
        setActive(Block, true);
        startRoutine(OrderCloseWait());
        jump();
        if (!water) SpeakSome(true, 2);
    }
}

void find_nubu_manager::order_nubu_water() { fieldOrder(true); }

void find_nubu_manager::order_nubu_muck() { fieldOrder(false); }

void find_nubu_manager::findOrder(bool water) {
    if (const char* refusal = creature::findOrderRefusal(creatureOut(), ColdTime)) {
        ui::showSceneMessage(refusal);
    } else if (!OutChanceJudge()) {
        ui::showSceneMessage("努嚕現在不想出門!");
        SpeakSome(false);
    } else {
        SpeakSome(true);
        if (water ? earth_sql_creature::order_go_find_water() : earth_sql_creature::order_go_find_muck())
            jump();
        else
            ui::showSceneMessage("努嚕正在外出中！");
    }
}

void find_nubu_manager::order_find_water() { findOrder(true); }

void find_nubu_manager::order_find_muck() { findOrder(false); }

bool find_nubu_manager::OutChanceJudge() {
    if (!creature::rollWillingness(intimae, ColdTime, MoodColdTime.get(), MoodText.get())) return false;
    startRoutine(SetOutTag());
    return true;
}

void find_nubu_manager::SpeakSome(bool GoFind, std::int32_t mode) {
    intimae = earth_sql_creature::get_intimate();
    const std::int32_t level = NuruStage_manager::talkLevel(intimae);
    const Enum_am_status status = creature::answerStatus(GoFind);
    if (GoFind) {
        if (!name.empty() && engine::GameObject::find(name)) Closemusic();
        creature::endWash();
    }
    creature::sayLine(nubuTalkOutside.get(), NuruStage_manager::moodLine(level, mode, status));
}

engine::Routine find_nubu_manager::OrderCloseWait() {
    co_await engine::waitSeconds(3);
    if (lerp_move_ani_public* slide = Lerp_Move_.get()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    check_music();
    NubuBackScenes();
    if (engine::Transform* panel = transform()->parent()) panel->gameObject()->addComponent<go_die_in_3ss>();
}

engine::Routine find_nubu_manager::SetOutTag() {
    co_await engine::waitSeconds(4);
    if (engine::GameObject* tag = ui_out_tag.get())
        if (auto* sprite = tag->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(true);
}
