/*
 * Turns the answer to a yes/no box into its action: both buttons end in check(), which branches on
 * whatmode. Panels are found by scene object name when the answer comes, not earlier, so a gift
 * order or a bottle purchase stops without effect if its panel is gone. Purchases and unlocks pass
 * their checks first, then change the shared earth_sql records in memory, and last hand those
 * records to the link for writing.
 */
#include "ui/ui_messageYesNo.h"

#include <charconv>
#include <optional>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "model/Enum_GameSource.h"
#include "model/Enum_OrderStatus.h"
#include "net/QelPhoton_Manager.h"
#include "state/HubContext.h"
#include "state/NewGuid.h"
#include "state/Shop.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/ports/UI_GetGiftPort.h"
#include "ui/GiftOrderSubmission.h"
#include "ui/SceneObjects.h"
#include "ui/go_die_in_3ss.h"
#include "ui/ports/UI_GetGiftFormPort.h"
#include "ui/ports/useHpAddPort.h"

namespace {

template <class T> T* portOn(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<T>() : nullptr;
}

// The whole number a count text shows; nullopt when it shows none.
std::optional<int> wholeNumber(const engine::Text* text) {
    if (!text) return std::nullopt;
    int n = 0;
    const std::string& s = text->text;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
    // Both tests are needed: "3x" parses as 3 but stops before the end of the text, while an empty
    // text or a number too large for int sets the error. "-2" passes, so callers check the range
    // themselves.
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return n;
}

void destroyNamed(const char* name) {
    if (engine::GameObject* g = engine::GameObject::find(name)) g->engine()->destroy(g);
}

}  // namespace

void ui_messageYesNo::check(bool yes) {
    switch (whatmode) {
        case mode::none:
            if (!yes) gameObject()->addComponent<go_die_in_3ss>();
            break;
        case mode::saveinfo:
            sendGiftOrder(yes);
            break;
        case mode::buyHpWater:
            if (yes) buyHpWater(true);
            break;
        case mode::justBuy:
            if (yes) buyHpWater(false);
            break;
        case mode::onlockNotian:
            if (yes)
                unlockFarm();
            else
                gameObject()->addComponent<go_die_in_3ss>();
            break;
    }
}

void ui_messageYesNo::sendGiftOrder(bool saveContact) {
    auto* form = portOn<UI_GetGiftFormPort>("UI_GetGift(Clone)");
    if (!form) {
        engine::Log::warning("saveinfo: the delivery form is gone, nothing was sent");
        return;
    }
    ui::submitGiftOrder(*form, saveContact ? ui::GiftSubmission::Save : ui::GiftSubmission::NoSave);
}

bool ui_messageYesNo::payHpWater(useHpAddPort& panel) {
    const std::int32_t unit = panel.lifeWaterRow().price_unit;
    // The charge happens inside this call, so Bought is the one outcome after which bottles may be
    // handed out.
    switch (Shop::charge(HubContext::member(), unit, panel.bottlePrice(), true)) {
        case Shop::Outcome::Bought:
            return true;
        case Shop::Outcome::NotEnoughCoins:
            ui::showSceneMessage(unit == 2 ? "豆幣不足" : "金幣不足");
            return false;
        default:
            return false;
    }
}

void ui_messageYesNo::buyHpWater(bool useNow) {
    auto* panel = portOn<useHpAddPort>("useHpAdd(Clone)");
    if (!panel) return;
    std::optional<int> n = wholeNumber(panel->usecountText());
    // Zero and negative counts parse as whole numbers, so they are turned away here, before the
    // charge.
    if (!n || *n < 1) {
        engine::Log::error("life water: the count to buy is not a whole number of bottles");
        return;
    }
    Guid prop;
    // Only bottles for the bag need a prop id; the && skips the parsing when they are drunk at
    // once. An id that does not parse must stop the purchase before the payment.
    if (!useNow && !Guid::parse(panel->lifeWater(), prop)) {
        engine::Log::error("life water: no catalogue prop to buy");
        return;
    }
    if (!payHpWater(*panel)) return;
    if (useNow)
        panel->useHpSuss(*n);
    else
        AddHpWater(*panel, prop, *n);
    // Written after the handover, so that pubMemberTool already holds the bottles added by
    // AddHpWater().
    HubContext::link().WriteMemberTool(earth_sql::pubMemberTool);
    HubContext::link().WriteMemberData();
}

void ui_messageYesNo::AddHpWater(useHpAddPort& panel, const Guid& prop, int n) {
    // Into the first bought stock of the prop only (a new one when there is none).
    Shop::addProps(earth_sql::pubMemberTool, prop, n, static_cast<std::int32_t>(Enum_GameSource::Source5),
                   HubContext::member().gu_id);
    if (engine::Text* use = panel.usecountText()) use->text = "1";
    // ownedCount() gives the panel's own counter to change, and the label is redrawn from it: 3
    // owned plus 2 bought shows Ｘ5.
    panel.ownedCount() += n;
    if (engine::Text* owned = panel.countText()) owned->text = "Ｘ" + std::to_string(panel.ownedCount());
}

void ui_messageYesNo::unlockFarm() {
    // front() on an empty list is undefined, so this test has to come first.
    if (earth_sql::pubMemberSuccess.empty()) return;
    Member_Success& keys = earth_sql::pubMemberSuccess.front();
    // Keys left are ms_key minus ms_use_key: 3 and 2 leave 1 and go on, 3 and 3 leave 0 and end
    // here.
    if (keys.ms_key - keys.ms_use_key <= 0) return;
    // A key is spent only on a farm it opens.
    Member_Farm* farm = HubContext::farmOfMap(earth_sql::nowMapCode);
    if (!farm) return;
    // Spending raises the used count and leaves ms_key alone; the key and the farm are both
    // changed before either record is written.
    keys.ms_use_key += 1;
    farm->mf_unlock = 1;
    destroyNamed("KeyTip(Clone)");
    destroyNamed("LockNotian(Clone)");
    if (QelPhoton_Manager* link = earth_sql::QelPhotonMgr.get()) link->WriteMemberSuccess(earth_sql::pubMemberSuccess);
    HubContext::link().WriteMemberFarm(earth_sql::pubMemberFarm);
}

void ui_messageYesNo::bind(engine::TypeBuilder<ui_messageYesNo>& type) {
    type.field("whatmode", &ui_messageYesNo::whatmode)
        .field("title", &ui_messageYesNo::title)
        .field("body", &ui_messageYesNo::body)
        .method("YesBut", &ui_messageYesNo::YesBut)
        .method("NoBut", &ui_messageYesNo::NoBut);
}
