/*
 * Leads the player from the creature stage to the seed bar in two touches: the first closes the
 * stage and swaps the hints, the second opens the bar and ends the step.
 */
#include "shell/Teachobj2.h"

#include "shell/TeachStepBind.h"

void Teachobj2::start() {
    hideHints();
    mask(true);
    hint(0, true);
    hint(1, true);
    image(0, true);
}

void Teachobj2::step1Img() {
    closeStage();
    hintSwap();
}

void Teachobj2::step2Img() {
    seedBar();
    next();
}

void Teachobj2::bind(engine::TypeBuilder<Teachobj2>& type) {
    bindTeachStep(type).method("step1Img", &Teachobj2::step1Img).method("step2Img", &Teachobj2::step2Img);
}
