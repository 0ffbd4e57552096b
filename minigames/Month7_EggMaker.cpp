/*
 * Fills five ghost slots by chance in one routine while a second, started beside it, loads the
 * pickup budgets after five seconds. The spawn routine looks at the date before each pass and ends
 * for good once it is past Date.
 */
#include "minigames/Month7_EggMaker.h"

#include "engine/core/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "minigames/GoostGold.h"
#include "state/HubContext.h"

void Month7_EggMaker::start() {
    Date = DateTime(2020, 9, 16);
    startRoutine(GetGoldBool());
    startRoutine(InsGuset());
}

engine::Routine Month7_EggMaker::GetGoldBool() {
    co_await engine::waitSeconds(5);
    GoostGold::loadPickupBudgets();
}

engine::Routine Month7_EggMaker::InsGuset() {
    engine::Random& random = HubContext::random();
    for (;;) {
        // Only the day is compared, so ghosts still appear throughout 16 September.
        if (HubContext::now().date() > Date) co_return;
        for (auto& slot : ColonNuru) {
            // A taken slot is skipped before any draw. Of the 101 values from 0 to 100 only 0 and
            // 1 pass, about a 2% chance per free slot and pass.
            if (slot.get() || random.rangeInclusive(0, 100) > 1 || !Guest_Nuru.get()) continue;
            const float x =
                random.rangeInclusive(0, 1) == 0 ? random.range(15.0f, 25.0f) : random.range(-25.0f, -15.0f);
            const float y = random.range(-20.0f, 20.0f);
            engine::GameObject* ghost = engine::instantiate(*Guest_Nuru, {x, y, 0}, engine::Quaternion::identity());
            if (!ghost) continue;
            ghost->setActive(true);
            slot = ghost;
        }
        co_await engine::waitSeconds(kSpawnSeconds);
    }
}

void Month7_EggMaker::bind(engine::TypeBuilder<Month7_EggMaker>& type) {
    type.field("Guest_Nuru", &Month7_EggMaker::Guest_Nuru);
}
