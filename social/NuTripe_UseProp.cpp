/*
 * Binds the component with an empty body, exposing no field or method.
 */
#include "social/NuTripe_UseProp.h"

#include "engine/core/Registry.h"

namespace NuTripe {

void UseProp::bind(engine::TypeBuilder<UseProp>&) {}

}  // namespace NuTripe
