/*
 * Plays clips from a list of resource paths, chosen by name, index or random index, all through
 * oneShot and the component's own source. At start it publishes itself in m_soundmanager, collects
 * the sources and applies the stored switches. Those switches are read only then, so a later
 * change to the record does not reach this object by itself.
 */
#include "ui/SoundManager.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "ui/SoundSwitches.h"

engine::Ref<SoundManager> SoundManager::m_soundmanager;

void SoundManager::start() {
    AudioSource = getComponent<engine::AudioSource>();
    m_soundmanager = this;
    // Emptied first so that a repeated start does not list the sources twice.
    GetAllAudio.clear();
    for (auto* s : getComponentsInChildren<engine::AudioSource>(true)) GetAllAudio.emplace_back(s);
    ui::SoundSwitches switches = ui::storedSoundSwitches();
    // This step only ever disables; a source that is already off stays off even when its switch is
    // on.
    if (!switches.sound_effect) {
        for (auto& s : GetAllAudio)
            if (s) s->setEnabled(false);
        if (AudioSource) AudioSource->setEnabled(false);
    }
    if (!switches.music && BackGroundMusic) BackGroundMusic->setEnabled(false);
}

void SoundManager::oneShot(const std::string& clip) {
    engine::AudioSource* source = AudioSource.get();
    if (!source) return;
    // A clip that fails to load is skipped silently.
    if (auto loaded = engine::Resources::load<engine::AudioClip>(clip)) source->playOneShot(loaded, 1);
}

void SoundManager::PlaySoundEffect(const std::string& n) {
    // The path "audio/click" answers to "click". Without a slash find_last_of gives npos, and npos
    // + 1 wraps to 0, so the whole path is compared. The first match wins when two paths end in
    // the same name.
    for (const std::string& clip : audioClips)
        if (clip.substr(clip.find_last_of('/') + 1) == n) {
            oneShot(clip);
            return;
        }
}

void SoundManager::PlaySoundEffect(int t) {
    if (t >= 0 && t < static_cast<int>(audioClips.size())) oneShot(audioClips[static_cast<std::size_t>(t)]);
}

void SoundManager::PlaySoundEffectRandom(int n, int y) {
    // The drawn number goes through the index overload, so one outside the list plays nothing.
    PlaySoundEffect(engine::Engine::current()->random().rangeInclusive(n, y));
}

// The cast picks the overload that takes a name; the one that takes an index is not bound.
void SoundManager::bind(engine::TypeBuilder<SoundManager>& type) {
    type.field("BackGroundMusic", &SoundManager::BackGroundMusic)
        .field("audioClips", &SoundManager::audioClips)
        .method("PlaySoundEffect",
                static_cast<void (SoundManager::*)(const std::string&)>(&SoundManager::PlaySoundEffect));
}
