/*
 * Plays the slot machine's clips by name through one source and its music through another. start()
 * applies the stored switches by disabling sources, which PlayEffect() then respects, and it mutes
 * the farm music on the main camera until onDestroy().
 */
#include "minigames/Solt3x3SoundSave.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "ui/SoundSwitches.h"

namespace {

// Looked up anew on each call, so a camera that is absent or has no source is simply skipped.
engine::AudioSource* farmMusic() {
    engine::GameObject* camera = engine::GameObject::findWithTag("MainCamera");
    return camera ? camera->getComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

void Solt3x3SoundSave::start() {
    const ui::SoundSwitches switches = ui::storedSoundSwitches();
    if (engine::AudioSource* music = SoundBackGround.get(); music && !switches.music) music->setEnabled(false);
    if (engine::AudioSource* effect = SoundEffect.get(); effect && !switches.sound_effect) effect->setEnabled(false);
    if (engine::AudioSource* farm = farmMusic()) farm->volume = 0;
}

void Solt3x3SoundSave::onDestroy() {
    // A fixed volume, not the one found in start(), which is not saved.
    if (engine::AudioSource* farm = farmMusic()) farm->volume = 0.5f;
}

void Solt3x3SoundSave::PlayEffect(const std::string& name) {
    engine::AudioSource* effect = SoundEffect.get();
    // This is how the effects switch works: start() disabled the source, so nothing is loaded or
    // played.
    if (!effect || !effect->isActiveAndEnabled()) return;
    for (const std::string& path : AllClip) {
        const auto slash = path.find_last_of('/');
        // Compares only the part after the last slash: "a/b/win" answers to "win", and a path
        // without a slash is its own name. The first match plays; an unknown name does nothing.
        if ((slash == std::string::npos ? path : path.substr(slash + 1)) != name) continue;
        effect->playOneShot(engine::Resources::load<engine::AudioClip>(path), 1);
        return;
    }
}

void Solt3x3SoundSave::VolumeSet(float value) {
    if (engine::AudioSource* music = SoundBackGround.get()) music->volume = value;
}

void Solt3x3SoundSave::bind(engine::TypeBuilder<Solt3x3SoundSave>& type) {
    type.field("AllClip", &Solt3x3SoundSave::AllClip)
        .field("SoundEffect", &Solt3x3SoundSave::SoundEffect)
        .field("SoundBackGround", &Solt3x3SoundSave::SoundBackGround)
        .method("PlayEffect", &Solt3x3SoundSave::PlayEffect);
}
