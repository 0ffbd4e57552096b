#pragma once
// SubGiftInfo (the catalogue's card template): one gift with its requirement rows. Its button
// checks the requirements, shows the gift's shipping notice when it has one, and opens the
// conversion dialog with the chance of the player's creature.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "model/Sys_Gift.h"

namespace engine {
template <class T> class TypeBuilder;
}

class SubGiftInfo : public engine::Component {
public:
    static void bind(engine::TypeBuilder<SubGiftInfo>& type);

    Sys_Gift info;
    engine::Ref<engine::GameObject> GiftCount;
    engine::Ref<engine::GameObject> Finish;
    engine::Ref<engine::GameObject> Limited;
    bool FruitOK = false;
    bool GoldCoinOK = false;

    void JudgeOK();
    void ShipDesc_Click();

    // The chance of the first creature for this gift, as the draw uses it.
    std::int32_t currentChance() const;

private:
    void openDialog(std::int32_t chance);
};
