#include "creature/BellyCheck.h"

#include "engine/core/Registry.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"

void BellyCheck::update() {
    // Until the player's creature is known there is no belly to judge.
    if (HubContext::creature() && !earth_sql_creature::BellyHaveSpace() && !showMsg) {
        showMsg = true;
        earth_sql::InsUI("ui/UI_BellyOverSize");
    }
    if (test) {
        test = false;
        earth_sql::InsUI("ui/UI_BellyOverSize");
    }
}

void BellyCheck::bind(engine::TypeBuilder<BellyCheck>& type) {
    type.field("showMsg", &BellyCheck::showMsg).field("test", &BellyCheck::test);
}
