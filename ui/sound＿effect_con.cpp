#include "ui/sound＿effect_con.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "state/ports/notian_infoPort.h"
#include "ui/SoundSwitches.h"

void sound＿effect_con::start() {
    toggle = getComponent<engine::Toggle>();
    if (engine::Toggle* t = toggle.get()) t->setIsOnWithoutNotify(ui::storedSoundSwitches().sound_effect);
    toggle_check();
}

void sound＿effect_con::switchSource(engine::GameObject* g, bool on) {
    if (!g) return;
    if (auto* s = g->getComponent<engine::AudioSource>()) {
        audioSource = s;
        s->setEnabled(on);
    }
}

void sound＿effect_con::toggle_check() {
    engine::Toggle* t = toggle.get();
    if (!t) return;
    bool on = t->isOn;
    ui::storeSoundEffect(on);
    switchSource(engine::GameObject::find("milk"), on);
    for (int plot = 1; plot <= 9; ++plot) {
        engine::GameObject* g = engine::GameObject::find("earth_" + std::to_string(plot));
        if (!g) continue;
        switchSource(g, on);
        auto* info = g->getComponent<notian_infoPort>();
        if (info && info->growth_stage() == 1)
            if (engine::Transform* third = g->transform()->child(2)) switchSource(third->gameObject(), on);
    }
    for (const char* name : {"sickle", "option", "Game_manager", "elf_obj", "experience", "audio_open", "audio_close",
                             "audio_get", "rain_small", "rain_thunder"})
        switchSource(engine::GameObject::find(name), on);
}

void sound＿effect_con::bind(engine::TypeBuilder<sound＿effect_con>& type) {
    type.method("toggle_check", &sound＿effect_con::toggle_check);
}
