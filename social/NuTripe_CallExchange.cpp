/*
 * Takes its bindings from Stall and adds only its panel path.
 */
#include "social/NuTripe_CallExchange.h"

#include "engine/core/Registry.h"

namespace NuTripe {

void CallExchange::bind(engine::TypeBuilder<CallExchange>& type) { type.inherit(&Stall::bind); }

}  // namespace NuTripe
