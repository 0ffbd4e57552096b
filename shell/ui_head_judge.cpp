/*
 * Registers the mode field and its integer setter under their names.
 */
#include "shell/ui_head_judge.h"

#include "engine/core/Registry.h"

void ui_head_judge::bind(engine::TypeBuilder<ui_head_judge>& type) {
    type.field("mode_", &ui_head_judge::mode_).method("getLoginMode", &ui_head_judge::getLoginMode);
}
