/*
 * Runs a stall that greets the player, shows both balances and opens one skin carousel for two
 * kinds of skin. On waking it reads the greeting directly and falls back to a routine when that
 * read reports failure; the balance line is rebuilt at each update. Both shop buttons go through
 * the same opener and differ just in the load mode they hand to the carousel. The creature-skin
 * list is static, so the port that exposes it works without a stall object.
 */
#include "economy/MoldingShop.h"

#include <string>

#include "economy/ShopkeeperLine.h"
#include "economy/UI_Modeling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "model/Member_DataInfo.h"
#include "net/ports/MoldingShopPort.h"
#include "state/HubContext.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/text_type_write_pro.h"

// Not tied to a stall's lifetime: closing the stall leaves the list filled.
std::vector<Sys_Mascot_Skin> MoldingShop::Mascot_Skins;

namespace {

struct Catalogue : MoldingShopPort {
    // Hands out the list itself by reference, so what the caller writes is what the stall class
    // holds.
    std::vector<Sys_Mascot_Skin>& Mascot_Skins() override { return MoldingShop::Mascot_Skins; }
};

void setActive(const engine::Ref<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.get()) o->setActive(on);
}

}  // namespace

MoldingShopPort& MoldingShop::port() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static Catalogue catalogue;
    return catalogue;
}

void MoldingShop::awake() {
    if (!economy::readShopkeeperLine(BossSay.get(), kLineFile)) startRoutine(LoadTxt());
}

engine::Routine MoldingShop::LoadTxt() { return economy::fetchShopkeeperLine(BossSay, kLineFile); }

void MoldingShop::update() {
    const Member_DataInfo& member = HubContext::member();
    if (engine::Text* t = Your_Coin.get())
        t->text = "你的金幣還有： " + std::to_string(member.mbr_gold_coin) + " 豆幣： " +
                  std::to_string(member.mbr_farm_coin);
}

// Returns the carousel, or null when the prefab cannot be loaded or created. One that is already
// open is returned with its mode unchanged, even if the other button was pressed.
engine::GameObject* MoldingShop::openCarousel(bool creatureSkins) {
    // One carousel at a time: another press while it is open leaves it as it is.
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->getComponent<UI_Modeling>() && !child->gameObject()->isBeingDestroyed())
            return child->gameObject();
    auto prefab = engine::Resources::load<engine::Prefab>("ui/UI_Modeling");
    engine::GameObject* carousel = prefab ? engine::instantiate(*prefab, transform()) : nullptr;
    if (!carousel) return nullptr;
    if (auto* shop = carousel->getComponent<UI_Modeling>())
        shop->GetMode = creatureSkins ? UI_Modeling::LoadMode::Mascot_Skin : UI_Modeling::LoadMode::Farm_Skin;
    if (auto* slide = carousel->getComponent<lerp_move_ani_public>()) slide->set_go_move();
    // Reached once the carousel exists, so a failed opening leaves the greeting as it was.
    setActive(SaySomething_1, false);
    setActive(SaySomething_2, false);
    setActive(TitleBackGround, true);
    return carousel;
}

void MoldingShop::ShopMolding() { openCarousel(false); }

void MoldingShop::ShopNuruMolding() { openCarousel(true); }

void MoldingShop::bind(engine::TypeBuilder<MoldingShop>& type) {
    type.field("BossSay", &MoldingShop::BossSay)
        .field("SaySomething_1", &MoldingShop::SaySomething_1)
        .field("SaySomething_2", &MoldingShop::SaySomething_2)
        .field("TitleBackGround", &MoldingShop::TitleBackGround)
        .field("Your_Coin", &MoldingShop::Your_Coin)
        .method("ShopMolding", &MoldingShop::ShopMolding)
        .method("ShopNuruMolding", &MoldingShop::ShopNuruMolding);
}
