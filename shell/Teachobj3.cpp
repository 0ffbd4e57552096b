/*
 * Polls the plot "earth_1" until its seed_code is filled, then ends the step after a short
 * routine. The step2Img control ends it too, without waiting for a seed.
 */
#include "shell/Teachobj3.h"

#include "shell/TeachStepBind.h"
#include "state/HubContext.h"
#include "state/ports/notian_infoPort.h"

void Teachobj3::start() {
    hideHints();
    mask(true);
    hint(0, true);
    hint(1, true);
}

void Teachobj3::update() {
    // update keeps running during the 0.2 second wait, so planted_ lets the routine start only
    // once.
    if (planted_) return;
    auto* plot = HubContext::portOn<notian_infoPort>("earth_1");
    if (!plot || plot->plot().seed_code.empty()) return;
    planted_ = true;
    startRoutine(later());
}

engine::Routine Teachobj3::later() {
    co_await engine::waitSeconds(0.2);
    next();
}

void Teachobj3::step1Img() {
    closeStage();
    hintSwap();
}

void Teachobj3::step2Img() {
    seedBar();
    next();
}

void Teachobj3::bind(engine::TypeBuilder<Teachobj3>& type) {
    bindTeachStep(type).method("step1Img", &Teachobj3::step1Img).method("step2Img", &Teachobj3::step2Img);
}
