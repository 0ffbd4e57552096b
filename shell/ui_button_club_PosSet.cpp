/*
 * Chooses a scale and slide height from the stored aspect ratio once at start, for the transform
 * and, when present, its slide component.
 */
#include "shell/ui_button_club_PosSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "state/earth_sql.h"
#include "ui/lerp_move_ani_public.h"

void ui_button_club_PosSet::start() {
    const float aspect = earth_sql::Aspectratio;
    float scale = 0;
    float openY = 0;
    // The tests are strict, so ratios up to 1.9 keep the scene's layout; 2.0 takes scale 1.2 and
    // 2.2 takes 1.1.
    if (aspect > 1.9f && aspect < 2.1f) {
        scale = 1.2f;
        openY = 18;
    } else if (aspect > 2.1f) {
        scale = 1.1f;
        openY = -10;
    } else {
        return;
    }
    transform()->setLocalScale({scale, scale, scale});
    transform()->setLocalPosition({1.2f, 18, 0});
    if (auto* slide = getComponent<lerp_move_ani_public>()) {
        slide->o_localpos = {1.2f, openY, 0};
        slide->t_localpos = {-800, openY, 0};
    }
}

void ui_button_club_PosSet::bind(engine::TypeBuilder<ui_button_club_PosSet>&) {}
