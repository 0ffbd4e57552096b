/*
 * Copies the image's enabled flag onto two colliders, which start looks up once by child position.
 * update polls the flag, so code that switches the image need not touch the colliders.
 */
#include "ui/massk_con.h"

#include "engine/core/GameObject.h"

void massk_con::start() {
    if (engine::Transform* first = transform()->child(0))
        collider2D = first->gameObject()->getComponent<engine::BoxCollider2D>();
    if (engine::Transform* second = transform()->child(1))
        collider = second->gameObject()->getComponent<engine::BoxCollider>();
    img = getComponent<engine::Image>();
    if (engine::Image* i = img.get()) i->setEnabled(false);
}

void massk_con::update() {
    engine::Image* i = img.get();
    engine::BoxCollider* c3 = collider.get();
    // The 3D collider's state stands for both: the 2D one is written only when the 3D one differs
    // from the image.
    if (!i || !c3 || i->enabled() == c3->enabled()) return;
    c3->setEnabled(i->enabled());
    if (engine::BoxCollider2D* c2 = collider2D.get()) c2->setEnabled(i->enabled());
}

// Looks the image up afresh instead of using img, so the answer does not depend on start having
// run.
bool massk_con::imageEnabled() const {
    engine::Image* i = getComponent<engine::Image>();
    return i && i->enabled();
}

void massk_con::setImageEnabled(bool enabled) {
    if (engine::Image* i = getComponent<engine::Image>()) i->setEnabled(enabled);
}
