/*
 * Adds the power to a running position x each frame and maps it to a sprite index; passing max_x
 * on either side starts the cycle again at 0.
 */
#include "minigames/gift_rota_nubu.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Image.h"
#include "minigames/gift_rota.h"

void gift_rota_nubu::start() {
    spr_fr = static_cast<int>(spr.size());
    sprr = getComponent<engine::Image>();
    if (engine::GameObject* manager = engine::GameObject::find("gift_manager"))
        gift_Rota = manager->getComponent<gift_rota>();
}

int gift_rota_nubu::frameFor(float x, float max_x, int n) {
    if (n <= 0 || x == 0) return -1;
    // c counts the equal steps that x has passed. With 6 frames over 60, x = 25 passes two steps
    // and gives frame 6 - 2 = 4, while x = -25 gives frame 2.
    const float step = max_x / static_cast<float>(n);
    int c = 0;
    for (int k = 1; k < n; ++k)
        if (std::fabs(x) > step * static_cast<float>(k)) c = k;
    if (x > 0) return c == 0 ? 0 : n - c;
    return c;
}

void gift_rota_nubu::update() {
    const gift_rota* rota = gift_Rota.get();
    if (!rota) return;
    x += rota->power;
    if (x > max_x || x < -max_x) {
        x = 0;
        return;
    }
    const int frame = frameFor(x, max_x, spr_fr);
    if (frame < 0) return;
    // frameFor() stays within 0 to spr_fr - 1, so the index fits as long as spr keeps the size
    // counted in start().
    if (engine::Image* image = sprr.get()) image->sprite = spr[static_cast<std::size_t>(frame)];
}

void gift_rota_nubu::bind(engine::TypeBuilder<gift_rota_nubu>& type) {
    type.field("spr", &gift_rota_nubu::spr).field("max_x", &gift_rota_nubu::max_x);
}
