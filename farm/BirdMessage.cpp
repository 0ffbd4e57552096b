/*
 * Shows the number of raids in the shared list LoadInti::BirdCatch and, on confirm, sends that
 * list for deletion.
 */
#include "farm/BirdMessage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "farm/BattlePanel.h"
#include "farm/LoadInti.h"
#include "state/HubContext.h"
#include "state/ports/QelPhoton_ManagerPort.h"

void BirdMessage::bind(engine::TypeBuilder<BirdMessage>& type) {
    type.field("Title", &BirdMessage::Title).method("ButtonPress", &BirdMessage::ButtonPress);
}

void BirdMessage::start() {
    if (engine::Text* title = Title.get())
        title->text = "厭世鳥驅趕了蟲怪\n" + std::to_string(LoadInti::BirdCatch.size()) + "次";
    startRoutine(farm::FixButtonEffect(this));
}

void BirdMessage::ButtonPress() {
    HubContext::link().DelMemberFarmEvent(LoadInti::BirdCatch);
    // Cleared only after it was sent; once empty, closing a battle page panel no longer opens this
    // notice for the same raids.
    LoadInti::BirdCatch.clear();
    farm::removePanel(*gameObject());
}
