/*
 * Undoes a seed selection in three independent steps, each finding its target by name or through
 * the main camera, so a missing bar, plot or controller skips only its own step.
 */
#include "farm/ui_seed_manager.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "farm/move.h"

void ui_seed_manager::ui_seed_close() {
    if (engine::GameObject* bar = engine::GameObject::find("UI_seed"))
        if (auto* ani = bar->getComponent<engine::Animator>()) ani->setBool("chose", false);
    for (int i = 1; i <= 9; ++i)
        if (engine::GameObject* plot = engine::GameObject::find("earth_" + std::to_string(i)))
            plot->transform()->setLocalScale({1, 1, 1});
    engine::Camera* camera = engine::Camera::main();
    if (move* controller = camera ? camera->getComponent<move>() : nullptr) {
        // The plot reference and the flag are cleared together, so the controller does not hold a
        // plot while choose is false.
        controller->Hit_ob.reset();
        controller->choose = false;
    }
}

void ui_seed_manager::bind(engine::TypeBuilder<ui_seed_manager>& type) {
    type.field("seed_bag", &ui_seed_manager::seed_bag_).method("ui_seed_close", &ui_seed_manager::ui_seed_close);
}
