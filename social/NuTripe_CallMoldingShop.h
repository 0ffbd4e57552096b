#pragma once
// NuTripe.CallMoldingShop: the street's stall of the creature's skin shop.
#include "social/NuTripe_Stall.h"

namespace NuTripe {

class CallMoldingShop : public Stall {
public:
    static void bind(engine::TypeBuilder<CallMoldingShop>& type);

    static constexpr const char* kPanel = "ui/MoldingShop";

protected:
    const char* panel() const override { return kPanel; }
};

}  // namespace NuTripe
