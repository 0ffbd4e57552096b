/*
 * Scrolls one piece of a two-piece strip by the shared power and wraps it around its sibling, in
 * either direction. start() finds the sibling and records their spacing; update() wraps first and
 * moves afterwards.
 */
#include "minigames/gift_obj_move.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "minigames/gift_rota.h"

void gift_obj_move::start() {
    if (speed == 0) speed = 1;
    if (engine::GameObject* manager = engine::GameObject::find("gift_manager"))
        gift_Rota = manager->getComponent<gift_rota>();
    engine::Transform* parent = transform()->parent();
    // Without a second child colon stays empty, and the piece scrolls on without wrapping.
    if (!parent || parent->childCount() < 2) return;
    colon = parent->child(transform()->siblingIndex() == 0 ? 1 : 0)->gameObject();
    g_dis = std::fabs(colon->transform()->localPosition().x - transform()->localPosition().x);
}

void gift_obj_move::update() {
    const gift_rota* rota = gift_Rota.get();
    if (!rota) return;
    pow = rota->power;
    engine::Vector3 p = transform()->localPosition();
    if (engine::GameObject* partner = colon.get()) {
        // The new place is measured from the partner, not from the bound, so the overshoot does
        // not matter: with a spacing of 720, a piece at 725 whose partner is at 5 goes to -715.
        const engine::Vector3 other = partner->transform()->localPosition();
        if (p.x > big_x)
            p = {other.x - g_dis, other.y, other.z};
        else if (p.x < small_x)
            p = {other.x + g_dis, other.y, other.z};
    }
    p.x += pow * speed * static_cast<float>(engine::Time::deltaTime());
    transform()->setLocalPosition(p);
}

void gift_obj_move::bind(engine::TypeBuilder<gift_obj_move>& type) {
    type.field("speed", &gift_obj_move::speed)
        .field("big_x", &gift_obj_move::big_x)
        .field("small_x", &gift_obj_move::small_x);
}
