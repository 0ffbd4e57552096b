/*
 * Handles the moments of the battle animation: effects, sounds, music and the panel switch are
 * passed on, while the two routines wait before they load pictures. The damage itself is worked
 * out earlier, by atk_button of battle_button_manager, which leaves it in pow_; bug_hp_reduce only
 * takes it off the hit points held by battle_bug_info. That component's own update then notices
 * when they have run out, so a win is not decided here, but a loss by the turn limit is.
 */
#include "farm/battle_ani_con.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/draw/Sprite.h"
#include "farm/BattleScene.h"
#include "farm/battle_bug_info.h"
#include "farm/battle_button_manager.h"
#include "ui/SceneObjects.h"

void battle_ani_con::start() {
    for (auto* effect : {camacama.get(), ca.get(), ca_bug.get(), bug_blood.get()}) farm::battle::stop(effect);
    startRoutine(pestPictures());
}

// The pest code is read after the wait rather than in start(), and names both pictures: code
// "b001" gives "Bugs/b001def" and "Bugs/b001idle". Either renderer may be unset, and the other
// still gets its picture.
engine::Routine battle_ani_con::pestPictures() {
    co_await engine::waitSeconds(0.1);
    const std::string code = farm::battle::pestCode();
    if (engine::SpriteRenderer* def = bugDef.get()) def->sprite = engine::SpriteLoader::load("Bugs/" + code + "def");
    if (engine::SpriteRenderer* idle = bugIdle.get())
        idle->sprite = engine::SpriteLoader::load("Bugs/" + code + "idle");
}

void battle_ani_con::play_camacamaca() { farm::battle::replay(camacama.get()); }
void battle_ani_con::play_ca() { farm::battle::replay(ca.get()); }
void battle_ani_con::play_ca_bug() { farm::battle::replay(ca_bug.get()); }
void battle_ani_con::play_bug_blood() { farm::battle::replay(bug_blood.get()); }
void battle_ani_con::nubu_atk_() { ui::playSceneAudio("nubu_atk"); }
void battle_ani_con::nubu_pika_() { ui::playSceneAudio("nubu_pika"); }
void battle_ani_con::nubu_hit() { ui::playSceneAudio("nubu_hit"); }
void battle_ani_con::music_parse() { farm::battle::music(false); }
void battle_ani_con::music_play() { farm::battle::music(true); }
void battle_ani_con::button_change() { farm::battle::button_change(); }

// Both the pest and the turn controller must be found, otherwise the blow changes nothing. The
// result may go below 0 here; battle_bug_info::update puts it back to 0.
void battle_ani_con::bug_hp_reduce() {
    engine::GameObject* info = engine::GameObject::find("bug_info");
    auto* pest = info ? info->getComponent<battle_bug_info>() : nullptr;
    battle_button_manager* controller = farm::battle::turns();
    if (!pest || !controller) return;
    pest->hp -= controller->pow_;
    // atk_button has already counted this attack, so the sixth blow sees TotalTurn 6 and a
    // surviving pest ends the battle. A pest at exactly 0 is dead and does not start the loss.
    if (pest->hp > 0 && controller->TotalTurn >= kLastAttack) startRoutine(insfailui());
}

// Runs half a second after the last blow. Without a panel there is nowhere to put the pest's
// winning picture, so the routine ends before loading it.
engine::Routine battle_ani_con::insfailui() {
    co_await engine::waitSeconds(0.5);
    engine::GameObject* panel = farm::battle::showFailPanel();
    if (!panel) co_return;
    if (auto picture = engine::Resources::load<engine::Prefab>("Bugs/" + farm::battle::pestCode() + "win"))
        engine::instantiate(*picture, panel->transform());
}

void battle_ani_con::bind(engine::TypeBuilder<battle_ani_con>& type) {
    type.field("camacama", &battle_ani_con::camacama)
        .field("ca", &battle_ani_con::ca)
        .field("ca_bug", &battle_ani_con::ca_bug)
        .field("bug_blood", &battle_ani_con::bug_blood)
        .field("bugDef", &battle_ani_con::bugDef)
        .field("bugIdle", &battle_ani_con::bugIdle)
        .method("play_camacamaca", &battle_ani_con::play_camacamaca)
        .method("play_ca", &battle_ani_con::play_ca)
        .method("play_ca_bug", &battle_ani_con::play_ca_bug)
        .method("play_bug_blood", &battle_ani_con::play_bug_blood)
        .method("nubu_atk_", &battle_ani_con::nubu_atk_)
        .method("nubu_pika_", &battle_ani_con::nubu_pika_)
        .method("nubu_hit", &battle_ani_con::nubu_hit)
        .method("music_parse", &battle_ani_con::music_parse)
        .method("music_play", &battle_ani_con::music_play)
        .method("button_change", &battle_ani_con::button_change)
        .method("bug_hp_reduce", &battle_ani_con::bug_hp_reduce);
}
