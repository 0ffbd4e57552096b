#pragma once
// NuTripe.CallExchange: the street's stall of the exchange of gold for farm coins.
#include "social/NuTripe_Stall.h"

namespace NuTripe {

class CallExchange : public Stall {
public:
    static void bind(engine::TypeBuilder<CallExchange>& type);

    static constexpr const char* kPanel = "ui/NuSun_Shop";

protected:
    const char* panel() const override { return kPanel; }
};

}  // namespace NuTripe
