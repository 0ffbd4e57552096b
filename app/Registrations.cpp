#include "app/Registrations.h"

#include "engine/CoreComponents.h"
#include "engine/MotionComponents.h"

namespace app {

void registerAllComponents(engine::Registry& registry) {
    engine::registerCoreComponents(registry);
    engine::registerMotionComponents(registry);
}

}  // namespace app
