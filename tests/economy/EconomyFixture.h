#pragma once
// A headless farm scene for the economy: the heads-up display's world (manual clocks, seeded
// generator, keyed catalogue, recording link, a main canvas) with the creature's and the
// economy's components registered as well.
#include "creature/CreatureComponents.h"
#include "economy/EconomyComponents.h"
#include "tests/farm/HudFixture.h"

namespace economytest {

class EconomyTest : public hudtest::HudTest {
protected:
    EconomyTest() {
        creature::registerCreatureComponents(engine.registry());
        economy::registerEconomyComponents(engine.registry());
    }
};

}  // namespace economytest
