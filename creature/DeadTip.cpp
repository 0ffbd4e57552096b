/*
 * Reads the creature's health afresh every frame and switches the image on its own object to
 * match, starting hidden.
 */
#include "creature/DeadTip.h"

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "model/Member_Mascot.h"
#include "state/HubContext.h"

void DeadTip::start() {
    img = getComponent<engine::Image>();
    if (engine::Image* i = img.get()) i->setEnabled(false);
}

void DeadTip::update() {
    engine::Image* i = img.get();
    if (!i) return;
    const Member_Mascot* m = HubContext::creature();
    const Decimal none = Decimal::fromInt(0);
    // Health 10 shows the picture, 11 and 0 hide it; without a creature it is hidden too.
    i->setEnabled(m && m->mm_hp <= Decimal::fromInt(10) && m->mm_hp != none);
}

void DeadTip::bind(engine::TypeBuilder<DeadTip>&) {}
