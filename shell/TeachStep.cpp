/*
 * Shared behaviour for the step objects: showing and hiding hints by index, opening and closing
 * the creature stage, and ending a step. A step calls these from start, update or its control
 * methods, and next() is the way out: it calls the hub on "Game_manager" and destroys the step
 * object. The stage controller is found by object name and its methods are called by string, so
 * these calls have no effect while the stage is not open.
 */
#include "shell/TeachStep.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/print_Etc.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"

namespace {

// A hint image's words are part of it: they show and hide with it.
void showImage(engine::Image& img, bool shown) {
    img.setEnabled(shown);
    for (engine::Text* text : img.gameObject()->getComponentsInChildren<engine::Text>(true)) text->setEnabled(shown);
}

}  // namespace

void TeachStep::hideHints() {
    for (auto& h : TeachUI)
        if (engine::GameObject* g = h.get()) g->setActive(false);
    for (auto& i : IMG)
        if (engine::Image* img = i.get()) showImage(*img, false);
}

// An index past the end of the list or an unset entry is ignored, so a step with fewer than four
// hints can still call hintSwap.
void TeachStep::hint(std::size_t index, bool shown) {
    if (index < TeachUI.size())
        if (engine::GameObject* g = TeachUI[index].get()) g->setActive(shown);
}

void TeachStep::image(std::size_t index, bool shown) {
    if (index < IMG.size())
        if (engine::Image* img = IMG[index].get()) showImage(*img, shown);
}

void TeachStep::mask(bool shown) {
    if (engine::GameObject* g = Mask.get()) g->setActive(shown);
}

// The step object goes even when no hub is found; in that case no further message is requested.
void TeachStep::next() {
    if (engine::GameObject* manager = engine::GameObject::find("Game_manager"))
        if (auto* hub = manager->getComponent<print_Etc>()) hub->TeachPro();
    engine::destroy(gameObject());
}

// Moves from the first set of hints to the second: Teachobj2, for example, starts with hints 0 and
// 1 and image 0, and is left with hints 2 and 3 and image 1.
void TeachStep::hintSwap() {
    hint(0, false);
    hint(1, false);
    hint(2, true);
    hint(3, true);
    image(0, false);
    image(1, true);
}

void TeachStep::seedBar() {
    if (auto* events = gameObject()->getComponent<animation_evnt>()) events->SeedImgTouch();
}

void TeachStep::openStage() {
    if (auto* events = gameObject()->getComponent<animation_evnt>()) events->uiUpNubu();
}

// False also when the controller object exists but sendMessage returns 0 for the method.
bool TeachStep::stageCall(const char* method) {
    engine::GameObject* manager = engine::GameObject::find(kStageController);
    return manager && engine::sendMessage(*manager, method) > 0;
}

// The window that slides belongs to the controller's parent object, so a controller without a
// parent gets its three calls but nothing slides.
void TeachStep::closeStage() {
    engine::GameObject* manager = engine::GameObject::find(kStageController);
    if (!manager) return;
    stageCall("check_music");
    stageCall("NubuBackScenes");
    stageCall("desThis");
    engine::Transform* parent = manager->transform()->parent();
    if (auto* window = parent ? parent->gameObject()->getComponent<lerp_move_ani_public>() : nullptr) {
        window->set_go_move();
        window->UI_lv_judge();
    }
}
