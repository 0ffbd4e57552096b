#pragma once
// The stored music and sound-effect switches of the app record. A writer reads the stored
// record, changes its one field and saves the whole record back.
namespace ui {

struct SoundSwitches {
    bool music = true;
    bool sound_effect = true;
};

SoundSwitches storedSoundSwitches();
void storeMusic(bool on);
void storeSoundEffect(bool on);

}  // namespace ui
