/*
 * Copies the creature's record onto three gauges, found by their paths below the tab. Without a
 * creature they keep their last values. Health and satiety go through wholeEven() first; the
 * intimacy gauge takes the whole record.
 */
#include "creature/Nuru_Eat.h"

#include "creature/StageGauges.h"
#include "engine/core/Registry.h"
#include "state/HubContext.h"

void Nuru_Eat::NuruInfoUpdate() {
    const Member_Mascot* m = HubContext::creature();
    if (!m) return;
    engine::GameObject& tab = *gameObject();
    creature::setIntimacyGauge(tab, "intimate/img/img", "intimate/%_intimate", *m);
    creature::setPercentGauge(tab, "Hp/img/img", "Hp/%_Hp", creature::wholeEven(m->mm_hp));
    creature::setPercentGauge(tab, "Str/img/img", "Str/%_Str", creature::wholeEven(m->mm_str));
}

void Nuru_Eat::bind(engine::TypeBuilder<Nuru_Eat>& type) { type.method("NuruInfoUpdate", &Nuru_Eat::NuruInfoUpdate); }
