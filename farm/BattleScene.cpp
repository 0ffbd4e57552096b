/*
 * Gives the battle's events access to scene objects, which are looked up by name on every call
 * rather than kept. Missing objects or components are tolerated: lookups return null or an empty
 * code, and the cues do nothing. button_change() reads the turn from the object found by turns()
 * and moves the two panels through slide().
 */
#include "farm/BattleScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "farm/battle_button_manager.h"
#include "farm/battlt_game_manager.h"
#include "ui/lerp_move_ani_public.h"

namespace farm::battle {

namespace {

// Null stands for both a missing object and an object without the component, so callers need one
// check.
template <class T> T* on(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<T>() : nullptr;
}

void slide(const char* panel, bool in) {
    if (auto* move = on<lerp_move_ani_public>(panel)) move->go_move = in;
}

}  // namespace

battlt_game_manager* setUp() { return on<battlt_game_manager>("game_manager"); }

battle_button_manager* turns() { return on<battle_button_manager>("button_manager"); }

std::string pestCode() {
    battlt_game_manager* game = setUp();
    return game ? game->sb_code : std::string();
}

void button_change() {
    battle_button_manager* controller = turns();
    if (!controller) return;
    // Any turn other than DEF is treated as the attack turn.
    const bool defence = controller->GetTurn == battle_button_manager::Turn::DEF;
    slide("UI_NubuAtk", !defence);
    slide("UI_NubuDef", defence);
    // The attack turn leaves the colours of the side buttons as they are.
    if (!defence) return;
    for (const char* side : {"def_left", "def_right"})
        if (auto* image = on<engine::Image>(side)) image->color = engine::Color::white();
}

void replay(engine::ParticleSystem* effect) {
    if (!effect) return;
    // Rewinds before playing, so an effect that is still running starts over.
    effect->simulate(0, true, true);
    effect->play();
}

void stop(engine::ParticleSystem* effect) {
    if (effect) effect->stop();
}

void music(bool play) {
    engine::Camera* camera = engine::Camera::main();
    auto* source = camera ? camera->getComponent<engine::AudioSource>() : nullptr;
    if (!source) return;
    // Resuming uses unPause(), the counterpart of pause(), so the music carries on from where it
    // was held.
    if (play)
        source->unPause();
    else
        source->pause();
}

engine::GameObject* showFailPanel() {
    auto prefab = engine::Resources::load<engine::Prefab>("ui/Fail_UI");
    if (!prefab) return nullptr;
    engine::GameObject* panel = engine::instantiate(*prefab, {kFailX, kFailY, kFailZ}, engine::Quaternion::identity());
    if (!panel) return nullptr;
    // A panel without the slide component is still returned; it is just not set moving.
    if (auto* move = panel->getComponent<lerp_move_ani_public>()) move->set_go_move();
    return panel;
}

}  // namespace farm::battle
