/*
 * Hands a press to the current resource manager's unloadUnused, and does nothing when there is no
 * manager.
 */
#include "shell/GC_test_1.h"

#if NURUFARM_DEVELOPER
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"

void GC_test_1::gc_but() {
    if (engine::Resources* resources = engine::Resources::current()) resources->unloadUnused();
}

void GC_test_1::bind(engine::TypeBuilder<GC_test_1>& type) { type.method("gc_but", &GC_test_1::gc_but); }

#endif
