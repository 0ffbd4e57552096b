#pragma once
// The daily prize wheel's input on "gift_manager".
class gift_rotaPort {
public:
    virtual ~gift_rotaPort() = default;
    // The wheel follows the player's horizontal drag.
    virtual bool go_rota() const = 0;
    virtual void setGo_rota(bool on) = 0;
    virtual void setRota_ok(bool spinning) = 0;
    virtual void setFinish(bool stopped) = 0;
    virtual void setCapsule_appear(bool shown) = 0;
    virtual void setAudio_play(bool played) = 0;
    // A fresh creature stands at the wheel.
    virtual void re_set() = 0;
};
