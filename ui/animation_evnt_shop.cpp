// animation_evnt's openers of the market: the shop chooser, the grocery and skin-shop stalls
// and the exchange of gold for farm coins.
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/ui_shop_managerPort.h"
#include "ui/animation_evnt.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/ports/GroceriesShopPort.h"
#include "ui/ports/ui_prop_manageerPort.h"

void animation_evnt::CallShopMenu() { earth_sql::InsUI("ui/ShopChoose", true); }

// Opens the stall first and then tidies up the seed bar. The bar counts as open when the animator
// on "UI_seed" has its "chose" flag set; with no bar, no animator or a cleared flag the method
// ends with just the stall opened.
void animation_evnt::Call_shop() {
    earth_sql::InsUI("ui/GroceriesShop", true);
    engine::GameObject* bar = engine::GameObject::find("UI_seed");
    auto* flags = bar ? bar->getComponent<engine::Animator>() : nullptr;
    if (!flags || !flags->getBool("chose")) return;
    engine::GameObject* seeds = engine::GameObject::find("ui_seed_manager");
    engine::Engine* eng = engine::Engine::current();
    if (!seeds || !eng) return;
    // The call goes by method name through the registry, so this code needs no header of the seed
    // manager's type. Components with an unregistered type, or a type without "ui_seed_close", are
    // passed over.
    for (const auto& c : seeds->components())
        if (const engine::ComponentType* t = eng->registry().typeOf(*c); t && t->method("ui_seed_close"))
            eng->registry().call(*c, "ui_seed_close");
}

namespace {

// Shuts the farm's prop bar when it is open; shutting it empties its strip.
void shutPropBar() {
    auto* bar = HubContext::portOn<ui_prop_manageerPort>("ui_prop_manageer");
    if (bar && bar->isOpen()) bar->open_prop();
}

}  // namespace

void animation_evnt::Call_shop_prop() {
    if (engine::SceneManager::activeName() == "NuTribe") {
        // The village has no prop bar and no stage waiting for the shop to close.
        engine::GameObject* village = engine::GameObject::find("SubCanvas");
        auto prefab = village ? engine::Resources::load<engine::Prefab>("ui/GroceriesShop") : nullptr;
        engine::GameObject* stall = prefab ? engine::instantiate(*prefab, village->transform()) : nullptr;
        if (!stall) return;
        // The stall gets its start position before set_go_move() flips its slider, so the slide
        // sets out from x 360.
        stall->transform()->setLocalPosition({360, 0, 0});
        if (auto* slide = stall->getComponent<lerp_move_ani_public>()) slide->set_go_move();
        // The mask comes on after the stall exists; the early return above leaves it as it was
        // when the canvas or the prefab is not found.
        earth_sql::setMaskEnabled(true);
        return;
    }
    engine::GameObject* stall = earth_sql::InsUI("ui/GroceriesShop", true);
    if (!stall) return;
    // This marks the stall as opened from the stage, which Call_shop() does not do.
    if (auto* shop = stall->getComponentInChildren<GroceriesShopPort>()) shop->setCalledByStage();
    shutPropBar();
}

void animation_evnt::Go_Molding_Shop() {
    // While MoldingSHopObj is set, a further press opens no second shop.
    if (MoldingSHopObj) return;
    // The prop bar is shut after InsUI() has returned a window, so a failed opening leaves the bar
    // alone.
    if (!earth_sql::InsUI("ui/MoldingShop", true)) return;
    shutPropBar();
}

void animation_evnt::UIAddCoin() { earth_sql::InsUI("ui/UI_coin", true); }

void animation_evnt::UIAddCoin_SHOP() {
    auto* shop = HubContext::portOn<ui_shop_managerPort>("ui_shop_manager");
    // Just price unit 2 goes on to the exchange; with another unit, or without a shop manager,
    // nothing happens.
    if (!shop || shop->price_unit_of() != 2) return;
    UIAddFarmCoin();
    shop->itiem_pos_dispear();
}
