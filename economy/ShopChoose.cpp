/*
 * Each button hands a panel path and its own event name to one helper, which opens the panel first
 * and then logs the choice.
 */
#include "economy/ShopChoose.h"

#include "engine/core/Registry.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"

namespace {

void open(const char* stall, const char* event) {
    // InsUI's result is not looked at, so the event is logged either way.
    earth_sql::InsUI(stall, true);
    platform::Services::current().analytics.logEvent(event);
}

}  // namespace

void ShopChoose::BuyBut() { open("ui/GroceriesShop", "點擊雜貨店"); }

void ShopChoose::SellBut() { open("ui/NuSun_Shop", "點擊交易所"); }

void ShopChoose::MoldingBuy() { open("ui/MoldingShop", "點擊造型商店"); }

void ShopChoose::bind(engine::TypeBuilder<ShopChoose>& type) {
    type.method("BuyBut", &ShopChoose::BuyBut)
        .method("SellBut", &ShopChoose::SellBut)
        .method("MoldingBuy", &ShopChoose::MoldingBuy);
}
