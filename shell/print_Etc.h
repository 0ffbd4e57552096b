#pragma once
// print_Etc: the hub of a farm map scene, on its object "Game_manager". It carries the
// scene's map code and the sound switches in force, which other components read by finding
// "Game_manager".
#include <string>

#include "engine/Component.h"
#include "ui/ports/print_EtcPort.h"

class print_Etc : public engine::Component, public print_EtcPort {
public:
    // This scene's map code ("tpe_1", ...); its first three letters are the area code.
    std::string map_code;
    bool Sound_effect_ = true;
    bool Music_ = true;

    // The stored sound-effect switch of the app record.
    static bool storedSoundEffect();
    bool SoundEffect() const override { return storedSoundEffect(); }
    bool Sound_effect() const override { return Sound_effect_; }

protected:
    void awake() override;
};
