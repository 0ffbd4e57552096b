/*
 * Shows or hides the hint object by the wheel's power, polled each frame. The count ok is the
 * latch: above 0, update leaves the hint alone until setOk brings it back to 0.
 */
#include "minigames/nubu_rota_tip.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "minigames/gift_rota.h"

void nubu_rota_tip::start() {
    // The search by name is only a fallback for a reference not set in data.
    if (!game_tip_) game_tip_ = engine::GameObject::find("game_tip");
    if (engine::GameObject* manager = engine::GameObject::find("gift_manager"))
        Gift_Rota = manager->getComponent<gift_rota>();
}

void nubu_rota_tip::update() {
    const gift_rota* rota = Gift_Rota.get();
    engine::GameObject* tip = game_tip_.get();
    if (!rota || !tip || ok > 0) return;
    pow = rota->power;
    // A power of exactly 1, or -1, still counts as untouched.
    if (std::fabs(pow) <= 1) {
        if (!tip->activeSelf()) tip->setActive(true);
    } else {
        tip->setActive(false);
        ++ok;
    }
}

void nubu_rota_tip::bind(engine::TypeBuilder<nubu_rota_tip>& type) {
    type.field("game_tip", &nubu_rota_tip::game_tip_).field("ok", &nubu_rota_tip::ok);
}
