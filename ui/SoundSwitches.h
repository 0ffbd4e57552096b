#pragma once
// The stored music and sound-effect switches of the app record, and the scene's named
// sources the sound-effect switch turns on and off. A writer reads the stored record, changes
// its one field and saves the whole record back.
namespace engine {
class AudioSource;
}

namespace ui {

struct SoundSwitches {
    bool music = true;
    bool sound_effect = true;
};

SoundSwitches storedSoundSwitches();
void storeMusic(bool on);
void storeSoundEffect(bool on);

// Enables or disables the sound-effect sources of the farm scene's named objects (the plots,
// a just-planted plot's crop, the sickle, the hub, the shared players, the rain); returns the
// last source switched, or null when the scene has none of them.
engine::AudioSource* switchSoundEffectSources(bool on);

}  // namespace ui
