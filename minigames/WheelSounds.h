#pragma once
// The prize wheel's tick sounds follow the farm's sound-effect switch ("Game_manager").
namespace engine {
class AudioSource;
}

namespace minigames {

bool wheelSoundsOn();
void playIf(engine::AudioSource* source);

}  // namespace minigames
