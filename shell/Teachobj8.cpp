/*
 * Leads into the creature stage in two touches: the first opens it and swaps the hints, the second
 * calls the controller's "but_ui_belly" and ends the step.
 */
#include "shell/Teachobj8.h"

#include "shell/TeachStepBind.h"

void Teachobj8::start() {
    hideHints();
    hint(0, true);
    hint(1, true);
    image(0, true);
}

void Teachobj8::step1Img() {
    openStage();
    hintSwap();
}

// The result of stageCall is not used, so the step ends even when the stage is not open.
void Teachobj8::step2Img() {
    stageCall("but_ui_belly");
    next();
}

void Teachobj8::bind(engine::TypeBuilder<Teachobj8>& type) {
    bindTeachStep(type).method("step1Img", &Teachobj8::step1Img).method("step2Img", &Teachobj8::step2Img);
}
