/*
 * Hides the hints and moves on after 0.3 seconds, with the wait run as a routine.
 */
#include "shell/Teachobj1.h"

#include "shell/TeachStepBind.h"

void Teachobj1::start() {
    hideHints();
    startRoutine(pause(0.3));
}

engine::Routine Teachobj1::pause(double seconds) {
    co_await engine::waitSeconds(seconds);
    next();
}

void Teachobj1::bind(engine::TypeBuilder<Teachobj1>& type) { bindTeachStep(type); }
