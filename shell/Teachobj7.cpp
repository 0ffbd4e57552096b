/*
 * Polls the plot "earth_1" and ends the step when its seed_code is empty. The controls offer the
 * same route as in earlier steps: close the stage, then open the seed bar and move on.
 */
#include "shell/Teachobj7.h"

#include "shell/TeachStepBind.h"
#include "state/HubContext.h"
#include "state/ports/notian_infoPort.h"

void Teachobj7::start() { hideHints(); }

void Teachobj7::update() {
    auto* plot = HubContext::portOn<notian_infoPort>("earth_1");
    // A plot that cannot be found is not taken for a bare one; the step goes on waiting.
    if (plot && plot->plot().seed_code.empty()) next();
}

void Teachobj7::step1Img() {
    closeStage();
    hintSwap();
}

void Teachobj7::step2Img() {
    seedBar();
    next();
}

void Teachobj7::bind(engine::TypeBuilder<Teachobj7>& type) {
    bindTeachStep(type)
        .field("haveProp1", &Teachobj7::haveProp1)
        .field("UseProp1", &Teachobj7::UseProp1)
        .method("step1Img", &Teachobj7::step1Img)
        .method("step2Img", &Teachobj7::step2Img);
}
