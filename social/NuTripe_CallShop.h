#pragma once
// NuTripe.CallShop: the street's stall of the grocery.
#include "social/NuTripe_Stall.h"

namespace NuTripe {

class CallShop : public Stall {
public:
    static void bind(engine::TypeBuilder<CallShop>& type);

    static constexpr const char* kPanel = "ui/GroceriesShop";

protected:
    const char* panel() const override { return kPanel; }
};

}  // namespace NuTripe
