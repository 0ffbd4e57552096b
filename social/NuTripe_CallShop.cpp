/*
 * Takes its bindings from Stall and adds only its panel path.
 */
#include "social/NuTripe_CallShop.h"

#include "engine/core/Registry.h"

namespace NuTripe {

void CallShop::bind(engine::TypeBuilder<CallShop>& type) { type.inherit(&Stall::bind); }

}  // namespace NuTripe
