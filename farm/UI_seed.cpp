/*
 * Shows or hides the block each frame from the planted count, and closes the bar through its
 * animator flag.
 */
#include "farm/UI_seed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "state/earth_sql_plots.h"

void UI_seed::start() {
    if (!ani) ani = getComponent<engine::Animator>();
}

void UI_seed::update() {
    // With 8 planted the block is hidden, with 9 it shows.
    if (engine::GameObject* block = ImgBlock.get()) block->setActive(earth_sql_plots::earth_crop() == 9);
}

void UI_seed::TouchUp() {
    engine::Animator* a = ani.get();
    if (a && a->getBool("chose")) a->setBool("chose", false);
}

void UI_seed::bind(engine::TypeBuilder<UI_seed>& type) {
    type.field("ImgBlock", &UI_seed::ImgBlock).field("ani", &UI_seed::ani).method("TouchUp", &UI_seed::TouchUp);
}
