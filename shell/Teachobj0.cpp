#include "shell/Teachobj0.h"

#include "shell/TeachStepBind.h"

void Teachobj0::start() { hideHints(); }

void Teachobj0::update() {
    // The hints wait for the first frame on which nothing holds them back.
    if (OK || NubuUI.get()) return;
    OK = true;
    mask(true);
    hint(0, true);
    hint(1, true);
    image(0, true);
}

void Teachobj0::step1Img() {
    openStage();
    hintSwap();
}

void Teachobj0::step2Img() {
    stageCall("but_ui_property");
    next();
}

void Teachobj0::bind(engine::TypeBuilder<Teachobj0>& type) {
    bindTeachStep(type).method("step1Img", &Teachobj0::step1Img).method("step2Img", &Teachobj0::step2Img);
}
