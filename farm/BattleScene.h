#pragma once
// What the pest battle's animation events share: the named objects of the battle scene, the
// panel switch between the attack and the defence turn, the particle and sound cues and the
// loss panel.
#include <string>

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class battlt_game_manager;
class battle_button_manager;

namespace farm::battle {

// The world place of the loss panel "ui/Fail_UI".
inline constexpr float kFailX = 50.7f, kFailY = -1.1f, kFailZ = 63.8f;

battlt_game_manager* setUp();
battle_button_manager* turns();
// The pest code of the battle, empty without the set-up.
std::string pestCode();
// The defence turn slides the attack panel out and the defence panel in (both side buttons
// white); the attack turn the other way.
void button_change();
// Restarts the effect from its beginning and plays it.
void replay(engine::ParticleSystem* effect);
void stop(engine::ParticleSystem* effect);
// Pauses / resumes the scene's music (the main camera's sound source).
void music(bool play);
// Creates the loss panel at its place and slides it in; null when the resource is missing.
engine::GameObject* showFailPanel();

}  // namespace farm::battle
