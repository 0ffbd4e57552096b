/*
 * Shows an explanation panel above another window by raising the shared mask order while it is
 * open, and lowers it again on closing.
 */
#include "economy/OrderDesc.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "ui/SceneObjects.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"

namespace {
constexpr int kOverRecord = 700;
constexpr int kRecord = 500;
}  // namespace

void OrderDesc::start() {
    ui::playSceneAudio("audio_open");
    ui::setMaskOrder(kOverRecord);
}

void OrderDesc::closeBut() {
    if (auto* slide = gameObject()->getComponent<lerp_move_ani_public>()) slide->set_go_move();
    ui::setMaskOrder(kRecord);
    // A second press finds the component already there, so the removal is not scheduled twice.
    if (!gameObject()->getComponent<go_die_in_3ss>()) gameObject()->addComponent<go_die_in_3ss>();
    ui::playSceneAudio("audio_close");
}

void OrderDesc::bind(engine::TypeBuilder<OrderDesc>& type) { type.method("closeBut", &OrderDesc::closeBut); }
