/*
 * Takes its bindings from Stall and adds only its panel path.
 */
#include "social/NuTripe_CallMoldingShop.h"

#include "engine/core/Registry.h"

namespace NuTripe {

void CallMoldingShop::bind(engine::TypeBuilder<CallMoldingShop>& type) { type.inherit(&Stall::bind); }

}  // namespace NuTripe
