/*
 * Loads the stored switch into the toggle, then sends each change to storage, the audio sources
 * and the hub.
 */
#include "ui/sound＿effect_con.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "ui/SoundSwitches.h"
#include "ui/ports/print_EtcPort.h"

void sound＿effect_con::start() {
    toggle = getComponent<engine::Toggle>();
    // Set without notifying, so showing the stored value doesn't fire the change handler; the call
    // below applies it once.
    if (engine::Toggle* t = toggle.get()) t->setIsOnWithoutNotify(ui::storedSoundSwitches().sound_effect);
    toggle_check();
}

void sound＿effect_con::toggle_check() {
    engine::Toggle* t = toggle.get();
    if (!t) return;
    const bool on = t->isOn;
    if (StoreOnChange) ui::storeSoundEffect(on);
    audioSource = ui::switchSoundEffectSources(on);
    engine::GameObject* hub = engine::GameObject::find("Game_manager");
    // A scene without the hub still gets its sources switched.
    if (auto* etc = hub ? hub->getComponent<print_EtcPort>() : nullptr) etc->setSound_effect(on);
}

void sound＿effect_con::bind(engine::TypeBuilder<sound＿effect_con>& type) {
    type.field("StoreOnChange", &sound＿effect_con::StoreOnChange)
        .method("toggle_check", &sound＿effect_con::toggle_check);
}
