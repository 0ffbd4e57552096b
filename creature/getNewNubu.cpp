/*
 * Polls the creature record every frame, clearing the death mark when health is back or otherwise
 * computing the due time from it. A death at 10:00 is due at 13:00.
 */
#include "creature/getNewNubu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "model/Member_Mascot.h"
#include "model/QelShare.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"

void getNewNubu::update() {
    Member_Mascot* m = HubContext::creature();
    // The default time stands for "not dead", so a living creature ends here.
    if (!m || m->mm_dead_time == QelShare::DefaultTime) return;
    if (m->mm_hp > Decimal::fromInt(0)) {
        m->mm_dead_time = QelShare::DefaultTime;
        return;
    }
    earth_sql::nubuReliveTime = DeviceTime::addHours(m->mm_dead_time, 3);
    // The search by name keeps a new panel from being opened on every frame after the due time.
    if (HubContext::now() > earth_sql::nubuReliveTime && !engine::GameObject::find("TimeToGetNewNuru(Clone)"))
        earth_sql::InsUI("ui/TimeToGetNewNuru", true);
}

void getNewNubu::bind(engine::TypeBuilder<getNewNubu>&) {}
