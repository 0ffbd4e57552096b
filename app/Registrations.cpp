#include "app/Registrations.h"

#include "engine/CoreComponents.h"

namespace app {

void registerAllComponents(engine::Registry& registry) { engine::registerCoreComponents(registry); }

}  // namespace app
