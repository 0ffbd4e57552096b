/*
 * Greets the player from a text file, or through a routine when the direct read reports failure,
 * and opens the fruit market on request. GroUI remembers the opened market and blocks a second one
 * while it is set.
 */
#include "economy/NuSun_Shop.h"

#include "economy/NusumExchange.h"
#include "economy/ShopkeeperLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "ui/text_type_write_pro.h"

void NuSun_Shop::awake() {
    if (!economy::readShopkeeperLine(BossSay.get(), kLineFile)) startRoutine(LoadTxt());
}

engine::Routine NuSun_Shop::LoadTxt() { return economy::fetchShopkeeperLine(BossSay, kLineFile); }

void NuSun_Shop::CallNuSun() {
    if (GroUI) return;
    auto prefab = engine::Resources::load<engine::Prefab>("ui/NusumExchange");
    // GroUI stays empty here, so the next press tries again.
    if (!prefab) return;
    // Beside the stall, not under it: the market's slide-in slides the stall out of the screen.
    GroUI = engine::instantiate(*prefab, transform()->parent());
    // The market uses this reference to close the stall along with itself.
    if (auto* market = GroUI ? GroUI->getComponent<NusumExchange>() : nullptr) market->Stall = gameObject();
}

void NuSun_Shop::bind(engine::TypeBuilder<NuSun_Shop>& type) {
    type.field("BossSay", &NuSun_Shop::BossSay)
        .field("SaySomething_1", &NuSun_Shop::SaySomething_1)
        .field("TitleBackGround", &NuSun_Shop::TitleBackGround)
        .field("GroUI", &NuSun_Shop::GroUI)
        .method("CallNuSun", &NuSun_Shop::CallNuSun);
}
