/*
 * Forwards the button press to ShipDesc_Click of the card held in GetSubGiftInfo; with no card
 * set, nothing happens.
 */
#include "economy/ship_Desc.h"

#include "economy/SubGiftInfo.h"
#include "engine/core/Registry.h"

void ship_Desc::ButtonCLick() {
    if (SubGiftInfo* card = GetSubGiftInfo.get()) card->ShipDesc_Click();
}

void ship_Desc::bind(engine::TypeBuilder<ship_Desc>& type) {
    type.field("GetSubGiftInfo", &ship_Desc::GetSubGiftInfo).method("ButtonCLick", &ship_Desc::ButtonCLick);
}
