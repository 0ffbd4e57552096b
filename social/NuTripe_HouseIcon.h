#pragma once
// NuTripe.HouseIcon: the house icon of the street; a tap opens the house upgrade panel.
#include "engine/core/Component.h"
#include "social/NuTripe_I_HitPro.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace NuTripe {

class HouseIcon : public engine::Component, public I_HitPro {
public:
    static void bind(engine::TypeBuilder<HouseIcon>& type);

    void GetHit() override;
};

}  // namespace NuTripe
