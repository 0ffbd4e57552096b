#pragma once
// The slot machine panel "Work/solt3x3" opened on a headless farm screen (manual clocks, seeded
// generator, recording link), with the bean counter's anchor and the play records it sends.
#include <string>
#include <vector>

#include "creature/CreatureComponents.h"
#include "economy/EconomyComponents.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "minigames/MinigamesComponents.h"
#include "minigames/Solt3x3.h"
#include "model/Solt3x3Data.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "tests/farm/HudFixture.h"

namespace slottest {

class SlotTest : public hudtest::HudTest {
protected:
    SlotTest() {
        creature::registerCreatureComponents(engine.registry());
        economy::registerEconomyComponents(engine.registry());
        minigames::registerMinigamesComponents(engine.registry());
        Solt3x3::neighbours.sendRecord = [this](const Solt3x3Data& d) { records.push_back(d); };
        engine::GameObject* counter = engine::GameObject::createRect("farm_coin_bar", mainCanvas->transform());
        engine::GameObject::createRect("farm_coin_text_pos", counter->transform());
        HubContext::member().mbr_alias = "阿甲";
        HubContext::member().mbr_id = "100001";
    }
    // Opens the panel and lets it start.
    Solt3x3* open(std::int32_t beans) {
        HubContext::member().mbr_farm_coin = beans;
        panel = earth_sql::InsUI("Work/solt3x3", true);
        frames(2);
        return panel ? panel->getComponent<Solt3x3>() : nullptr;
    }
    static void grid(Solt3x3& slot, const std::string& nine) {
        for (std::size_t i = 0; i < 9; ++i) slot.GetAllText[i]->text = std::string(1, nine[i]);
    }
    // Frames until the machine rests and its presentation is over (at most a minute).
    void settle(Solt3x3& slot) {
        for (int i = 0; i < 3600 && (slot.AniCount < 9 || slot.OnBingoAni); ++i) frames(1);
    }
    std::string bet(Solt3x3& slot) { return slot.Input_AddCoin->text; }
    int uploads() const { return link.count("Data"); }

    engine::GameObject* panel = nullptr;
    std::vector<Solt3x3Data> records;
};

}  // namespace slottest
