/*
 * Binds no fields or methods, so data has nothing to set.
 */
#include "shell/PlayerLVUnlock.h"

#include "engine/core/Registry.h"

void PlayerLVUnlock::bind(engine::TypeBuilder<PlayerLVUnlock>&) {}
