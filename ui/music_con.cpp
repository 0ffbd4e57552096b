/*
 * Ties a toggle to the audio source on the main camera, which start looks up once. start brings
 * both to the stored switch, and close_music then carries the toggle's new state to the source
 * and, if StoreOnChange is set, to storage.
 */
#include "ui/music_con.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/draw/Camera.h"
#include "ui/SoundSwitches.h"

void music_con::start() {
    toggle = getComponent<engine::Toggle>();
    if (engine::Camera* camera = engine::Camera::main()) c_audioSource = camera->getComponent<engine::AudioSource>();
    engine::Toggle* t = toggle.get();
    if (!t) return;
    // Set without notifying, so that showing the stored value does not count as a change by the
    // player.
    t->setIsOnWithoutNotify(ui::storedSoundSwitches().music);
    if (engine::AudioSource* music = c_audioSource.get()) music->setEnabled(t->isOn);
}

void music_con::close_music() {
    engine::Toggle* t = toggle.get();
    if (!t) return;
    if (StoreOnChange) ui::storeMusic(t->isOn);
    if (engine::AudioSource* music = c_audioSource.get()) music->setEnabled(t->isOn);
}

void music_con::bind(engine::TypeBuilder<music_con>& type) {
    type.field("StoreOnChange", &music_con::StoreOnChange).method("close_music", &music_con::close_music);
}
