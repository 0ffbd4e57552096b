#pragma once
// The capsule's bounce sound on "plane_1" and "plane_2".
class audio_play_capsulePort {
public:
    virtual ~audio_play_capsulePort() = default;
    // How often it has played.
    virtual void setCount(int count) = 0;
};
