/*
 * Points a hand at the first plot and follows the plot panel by looking for its object each frame.
 * opened_ splits the wait in two: first for the panel to appear, then for it to be gone, which
 * ends the step. Further hints come from a routine 1.5 seconds after the opening.
 */
#include "shell/Teachobj4.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "shell/TeachStepBind.h"
#include "shell/teachPosSetHand.h"
#include "ui/shakeAni.h"

namespace {
constexpr const char* kPlotPanel = "ui_notian_(Clone)";
}

void Teachobj4::start() {
    hideHints();
    mask(true);
    hint(0, true);
    // The hand points at the first plot in the field, so it leaves the step object for the
    // scene root (and stays there, hidden, after the step).
    if (TeachUI.size() > 1)
        if (engine::GameObject* hand = TeachUI[1].get()) {
            // With no parent, local values are scene values, so scale and position are set afresh
            // after the move. RightPos repeats this resting position.
            hand->transform()->setParent(nullptr, false);
            hand->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
            hand->transform()->setLocalPosition({-2.509f, -0.507f, 0});
            if (auto* shake = hand->getComponent<shakeAni>()) {
                shake->RightPos = {-2.509f, -0.507f, 0};
                shake->LeftPos = {-2.202f, -0.885f, 0};
            }
            // Its shake follows the field object should the field move.
            if (auto* follow = hand->getComponent<teachPosSetHand>()) {
                // The field object goes by one of two names, so the wet one is looked up when the
                // dry one is not found.
                engine::GameObject* field = engine::GameObject::find("notian_dry");
                follow->OPos = field ? field : engine::GameObject::find("notian_wet");
            }
            hand->setActive(true);
            // hand_ stays null when TeachUI has no second entry or that entry is unset, which is
            // why update checks it before hiding the hand.
            hand_ = hand;
        }
    image(0, true);
}

void Teachobj4::update() {
    const bool open = engine::GameObject::find(kPlotPanel) != nullptr;
    if (!opened_) {
        if (!open) return;
        opened_ = true;
        if (engine::GameObject* hand = hand_.get()) hand->setActive(false);
        startRoutine(afterOpen());
        return;
    }
    // Reached only from the frame after the opening was noticed, so a panel that has not been
    // opened yet does not count as closed.
    if (!open) next();
}

engine::Routine Teachobj4::afterOpen() {
    co_await engine::waitSeconds(1.5);
    hint(2, true);
    hint(3, true);
    hint(4, true);
    image(0, false);
}

void Teachobj4::step1Img() {
    closeStage();
    hintSwap();
}

void Teachobj4::step2Img() {
    seedBar();
    next();
}

void Teachobj4::bind(engine::TypeBuilder<Teachobj4>& type) {
    bindTeachStep(type).method("step1Img", &Teachobj4::step1Img).method("step2Img", &Teachobj4::step2Img);
}
