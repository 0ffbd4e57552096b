/*
 * Greets the player at the stall, opens a single purchase panel on its seed or prop side, and
 * hands control back to the creature stage on closing. The stage leaves its callback and last need
 * in static fields through stagePort(), so they outlast any one stall. CloseShopUpdate() uses them
 * only if the stall was marked as called by the stage.
 */
#include "economy/GroceriesShop.h"

#include <utility>

#include "creature/NuruStage_manager.h"
#include "economy/ShopkeeperLine.h"
#include "economy/ui_shop_manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/text_type_write_pro.h"

GroceriesShop::GetBut GroceriesShop::VoidGet;
std::int32_t GroceriesShop::But = 0;

// One shared port for the whole run; setting it again replaces the earlier callback and need.
GroceriesShopStagePort& GroceriesShop::stagePort() {
    struct StageNeed : GroceriesShopStagePort {
        void setStageNeed(std::function<void(std::int32_t)> show, std::int32_t but) override {
            VoidGet = std::move(show);
            But = but;
        }
    };
    static StageNeed port;
    return port;
}

void GroceriesShop::awake() {
    // The line is fetched only when it cannot be read at once.
    if (!economy::readShopkeeperLine(BossSay.get(), kLineFile)) startRoutine(LoadTxt());
}

engine::Routine GroceriesShop::LoadTxt() { return economy::fetchShopkeeperLine(BossSay, kLineFile); }

void GroceriesShop::ShowSeed() { openPanel(false); }

void GroceriesShop::ShowProp() { openPanel(true); }

void GroceriesShop::openPanel(bool props) {
    // A second press does nothing while the panel is there; GroUIClear() frees the slot.
    if (GroUI) return;
    auto prefab = engine::Resources::load<engine::Prefab>("ui/Groceries_UI");
    if (!prefab) return;
    // Beside the stall, not under it: the panel's slide-in slides the stall below it out of the
    // screen, which would carry a child panel away with it.
    engine::GameObject* panel = engine::instantiate(*prefab, transform()->parent());
    if (!panel) return;
    if (auto* slide = panel->getComponent<lerp_move_ani_public>()) slide->set_go_move();
    if (auto* shop = panel->getComponentInChildren<ui_shop_manager>(true)) {
        shop->Stall = this;
        // The shop is set up and filled before it may be switched to props.
        shop->SetUp();
        shop->ins_item();
        if (props) shop->shop_prop_but();
    }
    GroUI = panel;
}

void GroceriesShop::CloseShopUpdate() {
    if (GetCall != CallBy::NuruStage) return;
    NuruStage_manager* stage = NuruStage_manager::NewSript.get();
    if (!stage) return;
    stage->ins_prop();
    // The need is chosen one frame after ins_prop(), so the new strip has had a frame to settle
    // before the callback acts on it.
    startRoutine(ChooseGet());
}

engine::Routine GroceriesShop::ChooseGet() {
    co_await engine::nextFrame();
    if (VoidGet) VoidGet(But);
}

void GroceriesShop::bind(engine::TypeBuilder<GroceriesShop>& type) {
    type.field("BossSay", &GroceriesShop::BossSay)
        .field("SaySomething_1", &GroceriesShop::SaySomething_1)
        .field("TitleBackGround", &GroceriesShop::TitleBackGround)
        .field("GetCall", &GroceriesShop::GetCall)
        .field("GroUI", &GroceriesShop::GroUI)
        .method("ShowSeed", &GroceriesShop::ShowSeed)
        .method("ShowProp", &GroceriesShop::ShowProp)
        .method("GroUIClear", &GroceriesShop::GroUIClear)
        .method("CloseShopUpdate", &GroceriesShop::CloseShopUpdate);
}
