/*
 * Fills a bar with the highest power the wheel has shown so far. start looks up the wheel and the
 * bar's image, and update then raises the fill from the wheel's power each frame until the spin
 * power latches ok.
 */
#include "minigames/nubu_rota_pow_strip.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Image.h"
#include "minigames/gift_rota.h"

void nubu_rota_pow_strip::start() {
    if (engine::GameObject* manager = engine::GameObject::find("gift_manager"))
        GetRota = manager->getComponent<gift_rota>();
    img = getComponent<engine::Image>();
    if (const gift_rota* rota = GetRota.get(); rota && rota->max_pow > 0) x = 1 / rota->max_pow;
    if (engine::Image* i = img.get()) i->fillAmount = 0;
}

void nubu_rota_pow_strip::update() {
    const gift_rota* rota = GetRota.get();
    engine::Image* i = img.get();
    if (ok || !rota || !i) return;
    // The sign of the power is dropped, so either direction fills the bar. With x at 0.05, powers
    // of 6, -8 and 7 give 0.3, 0.4 and 0.35, and the bar stays at 0.4.
    const float fill = x * std::fabs(rota->power);
    if (fill > high_pow) {
        high_pow = fill;
        i->fillAmount = fill;
        i->color = o_color;
    }
    if (std::fabs(rota->power) >= gift_rota::kSpinPower) {
        // After this, update returns early, so a falling power cannot change the full bar.
        ok = true;
        i->fillAmount = 1;
        i->color = color;
    }
}

void nubu_rota_pow_strip::bind(engine::TypeBuilder<nubu_rota_pow_strip>& type) {
    type.field("o_color", &nubu_rota_pow_strip::o_color).field("color", &nubu_rota_pow_strip::color);
}
