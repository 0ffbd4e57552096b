/*
 * Lets the player exchange gold for a larger belly store. The coin field's text is the one record
 * of the chosen amount: buttons, held presses and the preview all read it back through coins() and
 * write it through setCoins(). The preview changes only the label; the exchange itself validates
 * everything first, then changes gold and capacity together and sends both records.
 */
#include "creature/UI_BellyExpand.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Mascot.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/InputField_V001_public.h"
#include "ui/SceneObjects.h"

namespace {

float now() { return static_cast<float>(engine::Time::time()); }

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

std::string goldLine(std::int32_t gold) { return "還有 " + std::to_string(gold) + " 金幣"; }
std::string capacityLine(std::int32_t capacity) { return "肚倉容量 " + std::to_string(capacity); }

}  // namespace

std::int32_t UI_BellyExpand::gold() { return HubContext::member().mbr_gold_coin; }

std::int32_t UI_BellyExpand::capacity() {
    const Member_Mascot* m = HubContext::creature();
    return m ? m->mm_capacity : 0;
}

// from_chars takes the leading number and ignores what follows, so "12a" counts as 12. Empty,
// non-numeric or overflowing text gives 0. A minus sign is accepted, so the result can be negative
// and the exchange has to test for that.
std::int32_t UI_BellyExpand::coins() const {
    const engine::InputField* field = coin_Count.get();
    if (!field) return 0;
    std::int32_t c = 0;
    const std::string& t = field->text;
    const auto result = std::from_chars(t.data(), t.data() + t.size(), c);
    return result.ec == std::errc() ? c : 0;
}

// Written without notifying, so a change made by code does not set off the field's own change
// handlers.
void UI_BellyExpand::setCoins(std::int32_t c) {
    if (engine::InputField* field = coin_Count.get()) field->setTextWithoutNotify(std::to_string(c));
}

void UI_BellyExpand::start() {
    if (!InputField_V001)
        if (engine::InputField* field = coin_Count.get())
            InputField_V001 = field->getComponent<InputField_V001_public>();
    setText(GoldInfo, goldLine(gold()));
    setText(ChangeInfo, capacityLine(capacity()));
}

void UI_BellyExpand::update() {
    // Refreshed every frame, because gold can change while the panel is open.
    if (InputField_V001_public* clamp = InputField_V001.get()) clamp->Max_Count = gold();
    const float t = now();
    // Holding a button starts to repeat one second after the press, then steps at most once per
    // 0.03 seconds: pressed at 10.0, the first step falls at 11.0 and the next after 11.03.
    if ((add_butt || reduce_but) && t >= down_time && t > add_speed) {
        std::int32_t c = coins();
        // The minimum also pulls a typed amount above the player's gold back down to it.
        if (add_butt) c = std::min(c + 1, gold());
        if (reduce_but) c = std::max(c - 1, 0);
        setCoins(c);
        BellyCompute();
        add_speed = t + 0.03f;
    }
}

void UI_BellyExpand::AddTouch() {
    add_butt = true;
    down_time = now() + 1;
}

void UI_BellyExpand::ReduceTouch() {
    reduce_but = true;
    down_time = now() + 1;
}

void UI_BellyExpand::AddCoin() {
    const std::int32_t c = coins();
    if (c < gold()) setCoins(c + 1);
    BellyCompute();
}

void UI_BellyExpand::ReduceCoin() {
    const std::int32_t c = coins();
    if (c > 0) setCoins(c - 1);
    BellyCompute();
}

void UI_BellyExpand::BellyCompute() {
    const std::int32_t c = coins();
    std::int32_t added = 0;
    // Zero coins, or a product too large for 32 bits, shows the plain capacity without the green
    // addition.
    if (c == 0 || __builtin_mul_overflow(c, kCapacityPerCoin, &added)) {
        setText(ChangeInfo, capacityLine(capacity()));
        return;
    }
    setText(ChangeInfo, capacityLine(capacity()) + " + <color=#83FF00>" + std::to_string(added) + "</color>");
}

void UI_BellyExpand::ChangeToBelly() {
    const engine::Toggle* consent = Toggle.get();
    // A missing checkbox counts as no consent.
    if (!consent || !consent->isOn) {
        ui::showSceneMessage("請勾選同意後，再點擊兌換鈕");
        return;
    }
    const std::int32_t c = coins();
    if (c <= 0) {
        ui::showSceneMessage("兌換數量為 0");
        return;
    }
    Member_DataInfo& member = HubContext::member();
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    // Gold spent elsewhere while the panel was open: never below 0.
    if (c > member.mbr_gold_coin) {
        setCoins(std::max(member.mbr_gold_coin, 0));
        BellyCompute();
        ui::showSceneMessage("金幣不足");
        return;
    }
    // Both the product and the new total are checked before anything is altered, so a refusal here
    // costs no gold.
    std::int32_t added = 0, enlarged = 0;
    if (__builtin_mul_overflow(c, kCapacityPerCoin, &added) ||
        __builtin_add_overflow(m->mm_capacity, added, &enlarged)) {
        ui::showSceneMessage("肚倉容量已達上限");
        return;
    }
    member.mbr_gold_coin -= c;
    m->mm_capacity = enlarged;
    // Clearing the amount means that a second press ends at the zero check instead of exchanging
    // again.
    setCoins(0);
    setText(GoldInfo, goldLine(member.mbr_gold_coin));
    // The exchange touches two records, so both are written, after both have their final values.
    HubContext::link().WriteMemberData();
    HubContext::link().WriteMemberMascot(earth_sql::pubMemberMascot);
    setText(ChangeInfo, capacityLine(m->mm_capacity));
    if (engine::Text* t = ChangeInfo.get()) t->transform()->setLocalScale(t->transform()->localScale() * 1.5f);
}

void UI_BellyExpand::bind(engine::TypeBuilder<UI_BellyExpand>& type) {
    type.field("GoldInfo", &UI_BellyExpand::GoldInfo)
        .field("ChangeInfo", &UI_BellyExpand::ChangeInfo)
        .field("coin_Count", &UI_BellyExpand::coin_Count)
        .field("InputField_V001", &UI_BellyExpand::InputField_V001)
        .field("Toggle", &UI_BellyExpand::Toggle)
        .method("AddCoin", &UI_BellyExpand::AddCoin)
        .method("ReduceCoin", &UI_BellyExpand::ReduceCoin)
        .method("AddTouch", &UI_BellyExpand::AddTouch)
        .method("AddUp", &UI_BellyExpand::AddUp)
        .method("ReduceTouch", &UI_BellyExpand::ReduceTouch)
        .method("ReduceUp", &UI_BellyExpand::ReduceUp)
        .method("CountEditEnd", &UI_BellyExpand::CountEditEnd)
        .method("ChangeToBelly", &UI_BellyExpand::ChangeToBelly)
        .method("CloseAndUpdate", &UI_BellyExpand::CloseAndUpdate);
}
