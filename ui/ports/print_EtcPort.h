#pragma once
// The farm-scene hub on "Game_manager": the sound-effect switch as it reads and keeps it.
class print_EtcPort {
public:
    virtual ~print_EtcPort() = default;
    // Reads the stored sound-effect switch.
    virtual bool SoundEffect() const = 0;
    // The hub's copy of that switch, taken when the scene started.
    virtual bool Sound_effect() const = 0;
    // The copy follows a change of the switch made while the scene runs (a stand-in may ignore it).
    virtual void setSound_effect(bool) {}
};
