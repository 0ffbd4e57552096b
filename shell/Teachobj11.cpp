/*
 * Waits with its hints hidden until step1Img starts the exchange through the object's own
 * animation_evnt; without that component the step still moves on.
 */
#include "shell/Teachobj11.h"

#include "shell/TeachStepBind.h"
#include "ui/animation_evnt.h"

void Teachobj11::start() { hideHints(); }

void Teachobj11::step1Img() {
    if (auto* events = gameObject()->getComponent<animation_evnt>()) events->FalseComeTrue();
    next();
}

void Teachobj11::step2Img() {}

void Teachobj11::bind(engine::TypeBuilder<Teachobj11>& type) {
    bindTeachStep(type).method("step1Img", &Teachobj11::step1Img).method("step2Img", &Teachobj11::step2Img);
}
