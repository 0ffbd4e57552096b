/*
 * Keeps the strip between max_X on the left and its starting place on the right. Dragging may pull
 * it past either end; update eases it back only while touch is false.
 */
#include "creature/m_skin_pos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/PointerDrag.h"

void m_skin_pos::awake() {
    engine::Transform* strip = transform()->find("ItiemPos");
    if (!strip) return;
    propUI = strip->gameObject();
    // Home is recorded in awake, before any drag can move the strip.
    O_X = strip->localPosition().x;
    OLocalPos = strip->localPosition();
}

void m_skin_pos::update() {
    engine::GameObject* strip = propUI.get();
    if (!strip || touch) return;
    engine::Transform* t = strip->transform();
    engine::Vector3 p = t->localPosition();
    if (p.x < max_X) {
        // Covers 30% of the gap each frame: with max_X at -200, a strip at -300 goes to -270, then
        // to -249.
        p.x += (max_X - p.x) * 0.3f;
        t->setLocalPosition(p);
    }
    // Eases the whole vector, not just x, so height and depth return home as well.
    if (p.x > O_X) t->setLocalPosition(p + (OLocalPos - p) * 0.3f);
}

void m_skin_pos::PropUIDrag() {
    if (!HubContext::tutorialDone()) return;
    ui::dragSideways(propUI.get());
}

void m_skin_pos::close() {
    // Flips the slide's direction, so a second call slides the strip in again.
    if (auto* slide = getComponent<lerp_move_ani_public>()) slide->go_move = !slide->go_move;
    if (engine::GameObject* strip = propUI.get()) strip->transform()->setLocalPosition(OLocalPos);
}

void m_skin_pos::bind(engine::TypeBuilder<m_skin_pos>& type) {
    type.field("max_X", &m_skin_pos::max_X)
        .method("PropUIDrag", &m_skin_pos::PropUIDrag)
        .method("propUIDown", &m_skin_pos::propUIDown)
        .method("propUIUp", &m_skin_pos::propUIUp)
        .method("close", &m_skin_pos::close);
}
