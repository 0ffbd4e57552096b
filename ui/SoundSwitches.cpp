#include "ui/SoundSwitches.h"

#include "model/Es2_savelist.h"
#include "platform/services/Services.h"

namespace ui {

SoundSwitches storedSoundSwitches() {
    Es2_savelist record;
    Es2_savelist::load(platform::Services::current().saveStore, record);
    return {record.music, record.sound_effect};
}

void storeMusic(bool on) {
    Es2_savelist record;
    Es2_savelist::load(platform::Services::current().saveStore, record);
    record.music = on;
    record.save(platform::Services::current().saveStore);
}

void storeSoundEffect(bool on) {
    Es2_savelist record;
    Es2_savelist::load(platform::Services::current().saveStore, record);
    record.sound_effect = on;
    record.save(platform::Services::current().saveStore);
}

}  // namespace ui
