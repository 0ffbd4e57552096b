/*
 * Reads and writes two switches of the stored app record, and applies the sound-effect switch to
 * the live scene. Storing a switch and switching the sources are separate steps: neither does the
 * other, so a change meant to be both kept and heard needs both calls.
 */
#include "ui/SoundSwitches.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "model/Es2_savelist.h"
#include "platform/services/Services.h"
#include "state/ports/notian_infoPort.h"

namespace ui {

SoundSwitches storedSoundSwitches() {
    Es2_savelist record;
    Es2_savelist::load(platform::Services::current().saveStore, record);
    return {record.music, record.sound_effect};
}

void storeMusic(bool on) {
    Es2_savelist record;
    // Loading before the change keeps the record's other fields, since save writes the whole
    // record.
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

// Sources are visited in a fixed order and the return value is the last one found, so
// "rain_thunder" wins whenever it exists with a source. Reordering the names changes what the
// caller gets.
engine::AudioSource* switchSoundEffectSources(bool on) {
    engine::AudioSource* last = nullptr;
    // A missing object or one without a source leaves last as it was.
    auto switchSource = [&](engine::GameObject* g) {
        if (auto* source = g ? g->getComponent<engine::AudioSource>() : nullptr) {
            source->setEnabled(on);
            last = source;
        }
    };
    switchSource(engine::GameObject::find("milk"));
    // Covers "earth_1" to "earth_9"; a gap in the numbering is skipped and does not end the loop.
    for (int number = 1; number <= 9; ++number) {
        engine::GameObject* plot = engine::GameObject::find("earth_" + std::to_string(number));
        if (!plot) continue;
        switchSource(plot);
        auto* info = plot->getComponent<notian_infoPort>();
        // Only at growth stage 1 is the plot's third child switched too; child indices start at 0.
        if (info && info->growth_stage() == 1)
            if (engine::Transform* third = plot->transform()->child(2)) switchSource(third->gameObject());
    }
    for (const char* name :
         {"sickle", "option", "Game_manager", "audio_soundEffect", "audio_nubuSound", "elf_obj", "experience",
          "audio_open", "audio_close", "audio_get", "audio_crush", "rain_small", "rain_thunder"})
        switchSource(engine::GameObject::find(name));
    return last;
}

}  // namespace ui
