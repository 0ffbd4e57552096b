/*
 * Its empty bind adds no fields or methods to the type.
 */
#include "shell/push_Test.h"

#include "engine/core/Registry.h"

void push_Test::bind(engine::TypeBuilder<push_Test>&) {}
