/*
 * Loads both pictures once at the start, then picks one each frame from the creature's health, so
 * a death or a revival shows without any event.
 */
#include "creature/ifNubuIsDead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "model/Member_Mascot.h"
#include "state/HubContext.h"

void ifNubuIsDead::start() {
    Sprr = getComponent<engine::SpriteRenderer>();
    // A child renderer that is already set is kept; otherwise the first child supplies it, if
    // there is one.
    if (!sprr2 && transform()->childCount() > 0)
        sprr2 = transform()->child(0)->gameObject()->getComponent<engine::SpriteRenderer>();
    dead_ = engine::Resources::load<engine::Sprite>("img/anglenubu");
    living_ = engine::Resources::load<engine::Sprite>("img/nubu_positive");
}

void ifNubuIsDead::update() {
    const Member_Mascot* m = HubContext::creature();
    // Without a creature record this is false, so the living picture is shown and the child
    // hidden.
    const bool dead = m && m->mm_hp <= Decimal::fromInt(0);
    if (engine::SpriteRenderer* own = Sprr.get()) own->sprite = dead ? dead_ : living_;
    if (engine::SpriteRenderer* child = sprr2.get()) child->setEnabled(dead);
}

void ifNubuIsDead::bind(engine::TypeBuilder<ifNubuIsDead>& type) { type.field("sprr2", &ifNubuIsDead::sprr2); }
