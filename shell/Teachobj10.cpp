/*
 * Hides the hints and moves on after 0.2 seconds, with the wait run as a routine.
 */
#include "shell/Teachobj10.h"

#include "shell/TeachStepBind.h"

void Teachobj10::start() {
    hideHints();
    startRoutine(pause(0.2));
}

engine::Routine Teachobj10::pause(double seconds) {
    co_await engine::waitSeconds(seconds);
    next();
}

void Teachobj10::bind(engine::TypeBuilder<Teachobj10>& type) { bindTeachStep(type); }
