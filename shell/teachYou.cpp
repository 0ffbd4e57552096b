#include "shell/teachYou.h"

#include "engine/core/Registry.h"

void teachYou::bind(engine::TypeBuilder<teachYou>& type) { type.field("exe", &teachYou::exe_); }
