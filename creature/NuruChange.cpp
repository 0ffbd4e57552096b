/*
 * Chooses between two puppets once, at start, comparing dates without the time of day: all of 28
 * February 2021 still shows XmasNuru, and 1 March is the first day of IdleNuru.
 */
#include "creature/NuruChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "model/DateTime.h"
#include "state/HubContext.h"

void NuruChange::start() {
    const bool everyday = HubContext::now().date() > DateTime(2021, 2, 28).date();
    if (engine::GameObject* idle = IdleNuru.get()) idle->setActive(everyday);
    if (engine::GameObject* xmas = XmasNuru.get()) xmas->setActive(!everyday);
}

void NuruChange::bind(engine::TypeBuilder<NuruChange>& type) {
    type.field("IdleNuru", &NuruChange::IdleNuru).field("XmasNuru", &NuruChange::XmasNuru);
}
