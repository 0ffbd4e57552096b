/*
 * Holds the day's pickup budgets in statics and pays from them. A load replaces the statics with
 * the device's record, and both pay methods store the lowered budget before they raise the
 * member's balance and call claim. payPickup joins the two, and flyBean only draws the icon. The
 * statics are shared by whatever scene is running, so a loader has to run before the gold flag can
 * pay.
 */
#include "minigames/GoostGold.h"

#include <cmath>

#include "engine/core/Random.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Purchase.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "farm/farm_coin_move.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_upload.h"
#include "ui/lerp_move_ani_public.h"

// True means today's gold is still to be paid; payRareGold turns it false.
bool GoostGold::GetGoostGold = false;
std::int32_t GoostGold::Farm_CoinGet = 0;
// Loaded and reset here, but none of this class's methods spends it.
std::int32_t GoostGold::Bat_CoinGet = 0;
std::int32_t GoostGold::Mummy_CoinGet = 0;
std::int32_t GoostGold::Pumpkin_Time = 0;

namespace {

// Soon, so that closing the game right after a pickup loses little.
constexpr float kUploadDelay = 1.0f;

}  // namespace

// Overwrites the statics, so a spend that was not stored first would be handed out again after
// this call.
void GoostGold::loadPickupBudgets() {
    const LocalInfo local = earth_sql::LoadLoacalInfo();
    GetGoostGold = local.Goost_Gold;
    Farm_CoinGet = local.Goost_Farm_Coin;
    Bat_CoinGet = local.Bat_Farm_Coin;
}

// The mummy budget and the pumpkin time come from a second read of the record, after the three
// shared values are set.
void GoostGold::loadAll() {
    loadPickupBudgets();
    const LocalInfo local = earth_sql::LoadLoacalInfo();
    Mummy_CoinGet = local.Mummy_Farm_Coin;
    Pumpkin_Time = local.Pumpkin_Time;
}

bool GoostGold::payRareGold(const engine::GameObject* goldPanel) {
    // 0, 1 and 2 pass, 3 of 101 values or about 3 %. The draw comes before the flag test, so it
    // takes a number from the generator even when the gold is gone.
    if (HubContext::random().rangeInclusive(0, 100) > 2) return false;
    if (!GetGoostGold) return false;
    // Cleared in memory and in the record before anything is paid, so a second pickup cannot pay
    // the same gold.
    GetGoostGold = false;
    LocalInfo local = earth_sql::LoadLoacalInfo();
    local.Goost_Gold = false;
    earth_sql::ChangeLocalInfo(local);
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    // Without a panel template or canvas the announcement is skipped, and the gold below is still
    // paid.
    if (goldPanel && canvas) {
        if (engine::GameObject* panel = engine::instantiate(*goldPanel, canvas->transform())) {
            panel->setActive(true);
            if (auto* slide = panel->getComponent<lerp_move_ani_public>()) slide->set_go_move();
        }
    }
    HubContext::member().mbr_gold_coin += 1;
    claim(1, 1);
    return true;
}

bool GoostGold::payBean(engine::Vector3 from, const engine::GameObject* beanIcon) {
    // The bats spend this budget from the stored record too: the record is the count, so a
    // copy loaded before a bat's tap never pays those coins again.
    LocalInfo local = earth_sql::LoadLoacalInfo();
    Farm_CoinGet = local.Goost_Farm_Coin;
    if (Farm_CoinGet <= 0) return false;
    Farm_CoinGet -= 1;
    local.Goost_Farm_Coin = Farm_CoinGet;
    earth_sql::ChangeLocalInfo(local);
    HubContext::member().mbr_farm_coin += 1;
    claim(2, 1);
    flyBean(from, beanIcon);
    return true;
}

void GoostGold::payPickup(engine::Vector3 from, const engine::GameObject* goldPanel,
                          const engine::GameObject* beanIcon) {
    // A failed draw and an already paid gold both return false and lead to the bean, which may
    // itself find its budget at 0 and pay nothing.
    if (!payRareGold(goldPanel)) payBean(from, beanIcon);
}

void GoostGold::markForUpload() { earth_sql_upload::markDirty(kUploadDelay); }

// Only fills in a purchase record of kind Pickup and hands it to the link; the local budget and
// balance are the caller's work.
void GoostGold::claim(std::int32_t unit, std::int32_t count, const std::string& prop, const Guid& stock) {
    Member_Purchase pickup;
    pickup.mp_kind = Member_Purchase::Pickup;
    pickup.mp_unit = unit;
    pickup.mp_count = count;
    pickup.mp_code = prop;
    pickup.mp_stock = stock;
    HubContext::link().WriteMemberPurchase(pickup);
}

void GoostGold::flyBean(engine::Vector3 from, const engine::GameObject* beanIcon) {
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    engine::Camera* camera = engine::Camera::main();
    // Purely visual: payBean has finished paying before it calls this, so leaving here loses no
    // bean.
    if (!beanIcon || !canvas || !camera) return;
    // On the ray from the pickup toward the camera, as far along it as the canvas lies.
    const engine::Vector3 eye = camera->transform()->position();
    const engine::Vector3 toward = eye - from;
    const float length = engine::Vector3::distance(eye, from);
    const float along = engine::Vector3::distance(from, canvas->transform()->position());
    // With the camera 10 units from the pickup and the canvas 4 units from it, the icon starts 0.4
    // of the way to the camera. A camera exactly at the pickup gives length 0, and the test avoids
    // that division.
    const engine::Vector3 at = length > 0 ? from + toward * (along / length) : from;
    engine::GameObject* coin = engine::instantiate(*beanIcon, at, engine::Quaternion::identity(), canvas->transform());
    if (!coin) return;
    coin->setActive(true);
    coin->transform()->setLocalScale({0.3f, 0.3f, 0});
    // An icon without this component still appears, just without the two settings.
    if (auto* mover = coin->getComponent<farm_coin_move>()) {
        mover->BigFloat = 2;
        mover->range = 0.3f;
    }
}

// Clears the copies in memory and leaves the stored record alone, so the next load brings the
// budgets back.
void GoostGold::reset() {
    GetGoostGold = false;
    Farm_CoinGet = 0;
    Bat_CoinGet = 0;
    Mummy_CoinGet = 0;
    Pumpkin_Time = 0;
}
