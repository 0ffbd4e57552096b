/*
 * Hides the hints and moves on from within start itself.
 */
#include "shell/Teachobj12.h"

#include "shell/TeachStepBind.h"

void Teachobj12::start() {
    hideHints();
    next();
}

void Teachobj12::bind(engine::TypeBuilder<Teachobj12>& type) { bindTeachStep(type); }
