/*
 * Rewrites a label on every update with the title, a line break and the member's farm coins, using
 * its own object's text when none was bound.
 */
#include "farm/FarmCoinCount.h"

#include "engine/core/Registry.h"
#include "model/Member_DataInfo.h"
#include "state/HubContext.h"

void FarmCoinCount::start() {
    if (!GetText) GetText = getComponent<engine::Text>();
}

void FarmCoinCount::update() {
    if (engine::Text* t = GetText.get()) t->text = Title + "\n" + std::to_string(HubContext::member().mbr_farm_coin);
}

void FarmCoinCount::bind(engine::TypeBuilder<FarmCoinCount>& type) {
    type.field("Title", &FarmCoinCount::Title).field("GetText", &FarmCoinCount::GetText);
}
