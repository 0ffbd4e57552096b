/*
 * Waits with its hints hidden until step1Img calls the stage controller's "but_ui_FalseToTrue" and
 * ends the step.
 */
#include "shell/Teachobj9.h"

#include "shell/TeachStepBind.h"

void Teachobj9::start() { hideHints(); }

void Teachobj9::step1Img() {
    stageCall("but_ui_FalseToTrue");
    next();
}

// Bound by name but without effect; only step1Img ends this step.
void Teachobj9::step2Img() {}

void Teachobj9::bind(engine::TypeBuilder<Teachobj9>& type) {
    bindTeachStep(type).method("step1Img", &Teachobj9::step1Img).method("step2Img", &Teachobj9::step2Img);
}
