#include "shell/print_Etc.h"

#include "ui/SoundSwitches.h"

bool print_Etc::storedSoundEffect() { return ui::storedSoundSwitches().sound_effect; }

void print_Etc::awake() {
    ui::SoundSwitches switches = ui::storedSoundSwitches();
    Sound_effect_ = switches.sound_effect;
    Music_ = switches.music;
}
