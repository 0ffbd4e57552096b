/*
 * Keeps a displayed figure apart from the member's real balance: awake sets them equal, so nothing
 * rolls at first, and each update moves the figure on with rollToward and writes it formatted.
 */
#include "economy/gold_coin_text.h"

#include "engine/core/Registry.h"
#include "farm/farm_coin_text.h"
#include "model/Member_DataInfo.h"
#include "state/HubContext.h"

void gold_coin_text::awake() {
    gold_Coin = HubContext::member().mbr_gold_coin;
    text = getComponent<engine::Text>();
}

void gold_coin_text::update() {
    gold_Coin = farm_coin_text::rollToward(gold_Coin, HubContext::member().mbr_gold_coin);
    if (engine::Text* t = text.get()) t->text = farm_coin_text::format(gold_Coin);
}

void gold_coin_text::bind(engine::TypeBuilder<gold_coin_text>& type) {
    type.field("gold_Coin", &gold_coin_text::gold_Coin).field("text", &gold_coin_text::text);
}
