#include "shell/Teachobj5.h"

#include "engine/core/MethodCall.h"
#include "engine/core/GameObject.h"
#include "shell/TeachStepBind.h"

void Teachobj5::start() {
    hideHints();
    mask(true);
}

void Teachobj5::step1Img() {
    // The prop bar belongs to a later folder: reached by its registered name.
    if (engine::GameObject* bar = engine::GameObject::find("ui_prop_manageer"))
        engine::sendMessage(*bar, "open_prop_Mode", engine::MethodArg::of(1));
    next();
}

void Teachobj5::step2Img() {
    seedBar();
    next();
}

void Teachobj5::bind(engine::TypeBuilder<Teachobj5>& type) {
    bindTeachStep(type).method("step1Img", &Teachobj5::step1Img).method("step2Img", &Teachobj5::step2Img);
}
