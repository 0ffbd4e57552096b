/*
 * CheckBug() checks first and waits afterwards, for as long as the routine lives. Each pass works
 * on the window list and depth that save_last_ui holds as static state, and it leaves the mask
 * alone as soon as one condition speaks for keeping it.
 */
#include "ui/Lerp_BugFixVer001.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "ui/SceneObjects.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"

void Lerp_BugFixVer001::start() {
    block_Massk = ui::maskImage();
    block_massk_can = ui::maskCanvas();
    startRoutine(CheckBug());
}

engine::Routine Lerp_BugFixVer001::CheckBug() {
    for (;;) {
        CheckLerpObj();
        co_await engine::waitSeconds(5);
    }
}

void Lerp_BugFixVer001::CheckLerpObj() {
    engine::Image* mask = block_Massk.get();
    if (!mask || !mask->enabled()) return;
    auto& list = save_last_ui::last_ui;
    // Dead entries have to go first, because the depth clamp and the slider loop below both use
    // the list's size.
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& w) { return !w || w->isBeingDestroyed(); });
    // The depth can only go down here: lv 3 with one window left becomes 1, and lv 0 stays 0.
    save_last_ui::lv = std::min(save_last_ui::lv, static_cast<std::int32_t>(list.size()));
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        lerp_move_ani_public* move = save_last_ui::slider(i);
        if (move && move->go_move) return;
    }
    if (engine::GameObject::findWithTag("Loading")) return;
    save_last_ui::reset();
    mask->setEnabled(false);
    if (engine::Canvas* canvas = block_massk_can.get()) canvas->sortingOrder = ui::kIdleMaskOrder;
}
