#pragma once
// The daily prize wheel on "gift_wheel".
class gift_big_wheelPort {
public:
    virtual ~gift_big_wheelPort() = default;
    virtual void setAuto_rota(bool on) = 0;
    // The slowing phase that releases the capsule.
    virtual void setSlow(bool on) = 0;
    virtual void setSlow_2(bool on) = 0;
};
