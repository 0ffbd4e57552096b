#pragma once
// The pickup sound switch as the farm's flying pieces read it: the audio source on the scene
// object "audio_get" is enabled.
namespace farm {

bool pickupSoundOn();

}  // namespace farm
