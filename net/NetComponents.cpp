#include "net/NetComponents.h"

#include "engine/Registry.h"
#include "net/QelPhoton_Manager.h"

void registerNetComponents(engine::Registry& registry) {
    registry.add<QelPhoton_Manager>("QelPhoton_Manager").field("UseDevelopment", &QelPhoton_Manager::UseDevelopment);
}
