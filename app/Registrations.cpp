/*
 * Passes one registry through the registration functions in turn, the engine's own three first and
 * then those of the game's folders. The calls add to the registry the caller owns and nothing is
 * kept here. In main this runs before linkLayers and before the first scene is loaded.
 */
#include "app/Registrations.h"

#include "creature/CreatureComponents.h"
#include "economy/EconomyComponents.h"
#include "engine/InterfaceComponents.h"
#include "engine/MotionComponents.h"
#include "engine/core/CoreComponents.h"
#include "farm/FarmComponents.h"
#include "minigames/MinigamesComponents.h"
#include "net/NetComponents.h"
#include "shell/ShellComponents.h"
#include "social/SocialComponents.h"
#include "ui/UiComponents.h"

namespace app {

void registerAllComponents(engine::Registry& registry) {
    engine::registerCoreComponents(registry);
    engine::registerMotionComponents(registry);
    engine::registerInterfaceComponents(registry);
    registerNetComponents(registry);
    ui::registerUiComponents(registry);
    shell::registerShellComponents(registry);
    farm::registerFarmComponents(registry);
    creature::registerCreatureComponents(registry);
    economy::registerEconomyComponents(registry);
    social::registerSocialComponents(registry);
    minigames::registerMinigamesComponents(registry);
}

}  // namespace app
