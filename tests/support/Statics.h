#pragma once
// Every layer's static state back to its start-of-run values, lowest layer first: the one
// reset of the test programs and benchmarks. A program resets the layers it is built on
// (nurufarm_static_steps in cmake/Nurufarm.cmake defines NURUFARM_STATICS_<STEP> for them).
#include "engine/EngineStatics.h"
#include "creature/CreatureStatics.h"
#include "engine/core/CoreStatics.h"
#include "economy/EconomyStatics.h"
#include "farm/FarmStatics.h"
#include "minigames/MinigamesStatics.h"
#include "model/ModelStatics.h"
#include "net/NetStatics.h"
#include "platform/PlatformStatics.h"
#include "shell/ShellStatics.h"
#include "social/SocialStatics.h"
#include "state/StateStatics.h"
#include "state/link/LinkStatics.h"
#include "ui/UiStatics.h"

namespace testsupport {

inline void resetAllStatics() {
#if defined(NURUFARM_STATICS_ENGINE)
    engine::resetStatics();
#elif defined(NURUFARM_STATICS_ENGINE_CORE)
    engine::resetCoreStatics();
#endif
#ifdef NURUFARM_STATICS_PLATFORM
    platform::resetStatics();
#endif
#ifdef NURUFARM_STATICS_MODEL
    model::resetStatics();
#endif
#ifdef NURUFARM_STATICS_STATE
    state::resetStatics();
#endif
#ifdef NURUFARM_STATICS_NET
    net::resetStatics();
#endif
#ifdef NURUFARM_STATICS_STATE_LINK
    state::resetLinkStatics();
#endif
#ifdef NURUFARM_STATICS_UI
    ui::resetStatics();
#endif
#ifdef NURUFARM_STATICS_SHELL
    shell::resetStatics();
#endif
#ifdef NURUFARM_STATICS_FARM
    farm::resetStatics();
#endif
#ifdef NURUFARM_STATICS_CREATURE
    creature::resetStatics();
#endif
#ifdef NURUFARM_STATICS_ECONOMY
    economy::resetStatics();
#endif
#ifdef NURUFARM_STATICS_SOCIAL
    social::resetStatics();
#endif
#ifdef NURUFARM_STATICS_MINIGAMES
    minigames::resetStatics();
#endif
}

}  // namespace testsupport
