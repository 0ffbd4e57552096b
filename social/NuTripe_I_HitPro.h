#pragma once
// NuTripe.I_HitPro: a world object of the village street that reacts to a tap.
namespace NuTripe {

class I_HitPro {
public:
    virtual ~I_HitPro() = default;
    virtual void GetHit() = 0;
};

}  // namespace NuTripe
