#pragma once
// The farm-scene hub on "Game_manager": its copy of the stored sound-effect switch.
class print_EtcPort {
public:
    virtual ~print_EtcPort() = default;
    virtual bool SoundEffect() const = 0;
};
