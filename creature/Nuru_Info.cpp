/*
 * Writes the creature's record onto the gauges of the status tab, each found by one path for its
 * bar and one for its text. The paths must match the tab's children. Without a creature the gauges
 * are left untouched.
 */
#include "creature/Nuru_Info.h"

#include "creature/StageGauges.h"
#include "engine/core/Registry.h"
#include "state/HubContext.h"

std::int32_t Nuru_Info::AllFruitCount() const { return creature::livingFruit(); }

void Nuru_Info::NuruInfoUpdate() {
    const Member_Mascot* m = HubContext::creature();
    if (!m) return;
    engine::GameObject& tab = *gameObject();
    creature::setIntimacyGauge(tab, "Strip_Img/intimate/img", "%/intimate", *m);
    creature::setPercentGauge(tab, "Strip_Img/Vit/img", "%/Vit", m->mm_vit);
    creature::setPercentGauge(tab, "Strip_Img/Mp/img", "%/Mp", m->mm_mp);
    // Health and satiety are made whole by wholeEven() before display, while the other percentages
    // are passed as they are stored.
    creature::setPercentGauge(tab, "Strip_Img/Hp/img", "%/Hp", creature::wholeEven(m->mm_hp));
    creature::setPercentGauge(tab, "Strip_Img/Str/img", "%/Str", creature::wholeEven(m->mm_str));
    creature::setPercentGauge(tab, "Strip_Img/Water/img", "%/Water", m->mm_save_water);
    creature::setPercentGauge(tab, "Strip_Img/Muck/img", "%/Muck", m->mm_save_muck);
    // The belly depends on the living fruit as well as on the record, so the count is taken anew
    // on each refresh.
    creature::setBellyGauge(tab, "Bellysize/img/img", "Bellysize/%_Bellysize", *m, AllFruitCount());
}

void Nuru_Info::bind(engine::TypeBuilder<Nuru_Info>& type) {
    type.method("NuruInfoUpdate", &Nuru_Info::NuruInfoUpdate);
}
