// The stage's music mode: while music plays the creature is hidden behind the music object and
// intimacy rises by one a second from 5 s after the start, up to 30 points above where it
// started (never above 100). Only the stage's closing ends it without saving.
#include <algorithm>

#include "creature/CreatureStage.h"
#include "creature/StageOrders.h"
#include "creature/find_nubu_check.h"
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
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql_creature.h"
#include "ui/Easing.h"
#include "ui/SceneObjects.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/text_type_public.h"

namespace {

float now() { return static_cast<float>(engine::Time::time()); }

// An unset or already destroyed reference is skipped, so a layout may leave the object out.
void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* g = object.get()) g->setActive(on);
}

// Flips the animator instead of setting it, so each start of music mode has to be matched by
// exactly one ending, or the heart is left in the opposite state.
void toggleEnabled(const engine::Ref<engine::Animator>& animator) {
    if (engine::Animator* a = animator.get()) a->setEnabled(!a->enabled());
}

// Looks the object up by name on each call; if it or its audio source is absent, nothing plays and
// the caller carries on.
void sceneAudio(const char* name, bool play) {
    if (engine::GameObject* g = engine::GameObject::find(name))
        if (auto* source = g->getComponent<engine::AudioSource>()) play ? source->play() : source->stop();
}

// The background music on the main camera.
void backgroundMusic(bool play) {
    if (engine::Camera* camera = engine::Camera::main())
        if (auto* source = camera->getComponent<engine::AudioSource>()) play ? source->play() : source->stop();
}

// True types the bubble's line, false empties it; music mode uses the pair to silence the creature
// while it is hidden.
void typewriter(const engine::Ref<engine::GameObject>& talk, bool type) {
    if (engine::GameObject* g = talk.get())
        if (auto* writer = g->getComponent<text_type_public>()) type ? writer->type_set() : writer->text_null();
}

}  // namespace

// Death is tested before being out, so a dead creature gets the death message in either case. The
// panel and the mask change only once both tests have passed.
void CreatureStage::LisMusic() {
    if (creature::creatureDead()) {
        ui::showSceneMessage("無法使用\n努嚕已死亡");
        return;
    }
    if (creatureOut()) {
        ui::showSceneMessage("無法使用\n努嚕外出中");
        return;
    }
    openMusicPanel(true);
    ui::setMaskOrder(400);
}

// Does nothing unless both the canvas and the template are found. The copy is first set at x = 360
// and only then told to move, so the slide starts from there; set_return_ok is cleared before the
// move and otherwise keeps the template's value.
void CreatureStage::openMusicPanel(bool returnOk) {
    engine::GameObject* holder = engine::GameObject::find("canvas_500");
    auto panel = engine::Resources::load<engine::Prefab>("ui/music_info");
    if (!holder || !panel) return;
    if (engine::GameObject* info = engine::instantiate(*panel, holder->transform())) {
        info->transform()->setLocalPosition({360, 0, 0});
        if (auto* slide = info->getComponent<lerp_move_ani_public>()) {
            if (!returnOk) slide->set_return_ok = false;
            slide->set_go_move();
        }
    }
}

// The ending shared by music() and Closemusic(), undoing what music() set up. A null object only
// skips the destroy; the creature, the sounds and the save are still handled.
void CreatureStage::stopMusicSaving(engine::GameObject* playing) {
    if (playing) engine::destroy(playing);
    showCreature(true);
    sceneAudio("audio_nubu_music", false);
    backgroundMusic(true);
    lis_music_ = false;
    typewriter(nubuTalkOutside, true);
    // Has to come before the save: a pending intim_100 lifts the value to 100, and that is the
    // number stored. The flag is used up here, so it counts once.
    if (intim_100) {
        intim_100 = false;
        intimae = 100;
    }
    earth_sql_creature::update_intimate(intimae);
    toggleEnabled(heart_ani);
    setActive(heart_parti, false);
    sceneAudio("audio_close", true);
}

// The name is kept after the music ends, so the scene lookup decides whether music is playing; the
// empty test covers the time before the first start.
engine::GameObject* CreatureStage::playingMusic() const {
    return name.empty() ? nullptr : engine::GameObject::find(name);
}

// Works as a switch: with a live music object it saves and stops, otherwise it starts.
void CreatureStage::music() {
    if (engine::GameObject* playing = playingMusic()) {
        stopMusicSaving(playing);
        return;
    }
    if (engine::GameObject* wash = engine::GameObject::find("nubu_wash")) engine::destroy(wash);
    auto templ = engine::Resources::load<engine::Prefab>(music_nubu);
    engine::GameObject* copy = templ ? placeMusicObject(*templ) : nullptr;
    // The copy's own name is what playingMusic() searches for later, which is how the next call
    // knows to stop.
    if (copy) name = copy->name();
    colon = copy;
    showCreature(false);
    sceneAudio("audio_nubu_music", true);
    backgroundMusic(false);
    lis_music_ = true;
    typewriter(nubuTalkOutside, false);
    // update_intimate() adds its first point only once this time has passed, then sets the
    // following ones a second apart.
    update_time = now() + 5;
    toggleEnabled(heart_ani);
    setActive(heart_parti, true);
    // The ceiling is fixed from the starting value: 50 gives 80, while 85 gives 115, which
    // update_intimate() cuts to 100.
    max_add_intimate = intimae + 30;
    sceneAudio("audio_open", true);
}

void CreatureStage::Closemusic() { stopMusicSaving(playingMusic()); }

// Ends the music without calling earth_sql_creature::update_intimate(). The close mark on the
// parent's find_nubu_check is set even when no music was playing, so OrderCloseWait() can call
// this in either case.
void CreatureStage::check_music() {
    if (engine::GameObject* playing = playingMusic()) {
        engine::destroy(playing);
        showCreature(!creatureShown());
        sceneAudio("audio_nubu_music", false);
        backgroundMusic(true);
        lis_music_ = false;
        toggleEnabled(heart_ani);
        if (engine::GameObject* parti = heart_parti.get()) parti->setActive(!parti->activeSelf());
    }
    if (engine::Transform* root = transform()->parent())
        if (auto* check = root->gameObject()->getComponent<find_nubu_check>()) check->close = true;
}

void CreatureStage::update_intimate() {
    if (!lis_music_) return;
    max_add_intimate = std::min(max_add_intimate, 100.0f);
    engine::Text* text = heart_text.get();
    // Adds at most one point per call however long the frame took, because the next time is
    // counted from now and missed seconds are not made up.
    if (now() > update_time) {
        update_time = now() + 1;
        intimae += 1;
        if (intimae > 100) {
            intimae = 100;
            if (text) text->text = "100%";
        }
        // Holds the value at the ceiling: started at 50, it climbs to 80, and each later tick
        // makes 81 and is brought back to 80.
        if (intimae >= max_add_intimate) intimae = max_add_intimate;
        if (intimae != 100 && text) {
            text->text = heartNumber(intimae) + "%";
            // Enlarges the number on each tick; the easing further down shrinks it again over the
            // following frames.
            text->transform()->setLocalScale({0.17f, 0.17f, 0.17f});
            if (engine::ParticleSystem* effect = risingEffect()) effect->play();
        }
        // The member record rises by its own point, not by copying intimae, and is left alone once
        // it has reached the ceiling. A stored 99.5 under a ceiling of 100 becomes 100, not 100.5.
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
    // Covers a fifth of the remaining gap per call, so a fill of 0.5 heading for 0.6 goes to 0.52
    // first.
    if (engine::Image* fill = img.get()) fill->fillAmount += (intimae * 0.01f - fill->fillAmount) * 0.2f;
}
