/*
 * Builds the gift catalogue and runs its swiping. On start it lays out one card per visible gift,
 * fills the title from the centred card and may reopen a paid order's form. Touches and arrow
 * buttons change only Target_X and NowCount, while the per-frame update eases the strip to that
 * target whenever no finger holds it. Cards are read back from the strip by index, so the strip's
 * children must stay in the order they were built.
 */
#include "economy/FalseComeTrueGift.h"

#include <algorithm>

#include "economy/GiftRules.h"
#include "economy/SubGiftInfo.h"
#include "economy/UI_GetGift.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Enum_OrderStatus.h"
#include "model/Member_DataInfo.h"
#include "model/Sys_Seed.h"
#include "platform/services/Services.h"
#include "state/GiftOrderBook.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/Message_PubPort.h"
#include "ui/PointerDrag.h"

namespace {

// Share of the remaining distance covered per update call.
constexpr float kEase = 0.3f;

// A missing child or Text component is passed over silently, so a template may leave out any
// label.
void setChildText(engine::GameObject& parent, const char* path, const std::string& value) {
    if (engine::Transform* t = parent.transform()->find(path))
        if (auto* text = t->gameObject()->getComponent<engine::Text>()) text->text = value;
}

void setChildSprite(engine::GameObject& parent, const char* path, const std::string& sprite) {
    if (engine::Transform* t = parent.transform()->find(path))
        if (auto* image = t->gameObject()->getComponent<engine::Image>())
            image->sprite = engine::SpriteLoader::load(sprite);
}

// "Sold out" is a list holding exactly one entry with an empty main id. An empty list does not
// count: it shows no notice and simply builds no cards.
bool soldOut(const std::vector<Sys_Gift>& gifts) {
    return gifts.size() == 1 && gifts.front().SysGiftMain.gu_id.isEmpty();
}

}  // namespace

void FalseComeTrueGift::start() {
    platform::Services::current().analytics.logEvent("點擊虛轉實");
    // The cards come first and the labels next, because UpdateGiftTitle reads a card from the
    // strip and writes to both labels.
    insUI();
    if (engine::Transform* title = transform()->find(UI_Name)) {
        if (engine::Transform* t = title->find("SellOut")) SellOut = t->gameObject()->getComponent<engine::Text>();
        if (engine::Transform* t = title->find("GiftCount")) GiftCount = t->gameObject()->getComponent<engine::Text>();
    }
    UpdateGiftTitle();
    if (!soldOut(earth_sql::pubSysGift)) reopenPaidOrder();
}

void FalseComeTrueGift::reopenPaidOrder() {
    // Goods already paid for are never left without a way to complete their delivery: the
    // form left open when the game closed comes back.
    for (const Sys_Gift_Order& order : GiftOrderBook::paidOrders()) {
        // The order must belong to the current member and still have status GiftOrder_1; the first
        // match is reopened and the rest are left.
        if (order.SysOrderMain.mbr_gu_id.toString() != earth_sql::mbr_gu_id ||
            order.SysOrderMain.som_status != static_cast<std::int32_t>(Enum_OrderStatus::GiftOrder_1))
            continue;
        UI_GetGift::reopen(order);
        return;
    }
}

void FalseComeTrueGift::insUI() {
    const std::vector<Sys_Gift>& gifts = earth_sql::pubSysGift;
    // Counts every gift in the list, including those hidden from this member; shown_ counts only
    // the cards built.
    getMainCount = static_cast<std::int32_t>(gifts.size());
    shown_ = 0;
    if (soldOut(gifts)) {
        if (engine::GameObject* notice = earth_sql::InsUI("Message/Message_Pub"))
            if (auto* pub = notice->getComponent<Message_PubPort>())
                pub->setMessage_("目前正在準備新的水果禮盒唷\n敬請期待！");
        return;
    }
    std::vector<Sys_Seed> seeds;
    HubContext::sysSeeds(seeds);
    const engine::GameObject* templ = subUI.get();
    engine::GameObject* strip = GiftPos.get();
    if (!templ || !strip) return;
    const bool everyGift = HubContext::member().mbr_gift2_order2 != 0;
    for (const Sys_Gift& gift : gifts) {
        // Gifts of type 0 are hidden unless the member's mbr_gift2_order2 is non-zero.
        if (!everyGift && gift.SysGiftMain.sgm_type == 0) continue;
        engine::GameObject* card = engine::instantiate(*templ, strip->transform());
        if (!card) return;
        card->setName("gift_" + gift.SysGiftMain.sgm_code);
        // Placed by shown_, not by list position, so a hidden gift leaves no gap: with dis at 300
        // the third card built sits at x 600.
        card->transform()->setLocalPosition({dis * static_cast<float>(shown_), 0, 0});
        card->setActive(true);
        buildCard(*card, gift, seeds);
        ++shown_;
    }
    // Leftmost strip position, where the last card is centred: four cards 300 apart give -900. The
    // max keeps it at 0 when no card was built, where it would otherwise be +300.
    min_x = -(dis * static_cast<float>(std::max(0, shown_ - 1)));
}

// Fills one card and decides whether the member can afford it. The gift is stored on the card
// because UpdateGiftTitle reads it from there.
void FalseComeTrueGift::buildCard(engine::GameObject& card, const Sys_Gift& gift, const std::vector<Sys_Seed>& seeds) {
    auto* info = card.getComponent<SubGiftInfo>();
    if (info) info->info = gift;
    setChildText(card, "GiftName", gift.SysGiftMain.sgm_name);
    setChildText(card, "GiftDesc", gift.SysGiftMain.sgm_desc);
    setChildText(card, "GiftContent", economy::gift::boxContent(gift));
    if (engine::Transform* img = card.transform()->find("GiftImg"))
        startRoutine(economy::gift::loadPicture(gift.SysGiftMain.sgm_path,
                                                img->gameObject()->getComponent<engine::Image>(), true));

    engine::Transform* rows = card.transform()->find("TextPOS");
    const engine::GameObject* rowTempl = SubSubUI.get();
    std::int32_t made = 0;
    std::int32_t satisfied = 0;
    // Captures made by reference, so each row is placed by the count at the time of the call. Two
    // fruit lines land at y 0 and -40 and the gold row at -80 with the default subdis.
    const auto addRow = [&](const std::string& sprite, const std::string& name, const std::string& need, bool ok) {
        if (!rows || !rowTempl) return;
        engine::GameObject* row = engine::instantiate(*rowTempl, rows);
        if (!row) return;
        row->transform()->setLocalPosition({0, subdis * static_cast<float>(made), 0});
        row->setActive(true);
        setChildSprite(*row, "FruitImg", sprite);
        setChildText(*row, "ChName", name);
        setChildText(*row, "needcount", need);
        if (ok) setChildSprite(*row, "OKMA", "img/yes");
    };
    const std::vector<Member_Harvest>& belly = earth_sql::pubMemberHarvest;
    for (const Sys_Gift_Sub& line : gift.SysGiftSubList) {
        if (line.sgs_small_code.empty()) continue;
        std::string seedCode = line.sgs_small_code;
        // Stock is looked up by the "Small" code, but names and pictures go by the matching "Seed"
        // code.
        if (seedCode.rfind("Small", 0) == 0) seedCode.replace(0, 5, "Seed");
        const std::int32_t have = economy::gift::owned(belly, line.sgs_small_code);
        // When no seed matches, the row shows this prefix alone.
        std::string name = "努";
        const auto seed =
            std::find_if(seeds.begin(), seeds.end(), [&](const Sys_Seed& s) { return s.ss_code == seedCode; });
        if (seed != seeds.end()) name += seed->ss_name;
        const bool ok = have >= line.sgs_small_count;
        addRow("fruit_false/" + seedCode, name,
               "需" + economy::gift::grouped(line.sgs_small_count) + " / " + economy::gift::grouped(have), ok);
        // Counted even if the row could not be drawn, so the result below depends on stock and not
        // on the display.
        ++made;
        if (ok) ++satisfied;
    }
    const std::int32_t gold = HubContext::member().mbr_gold_coin;
    const bool goldOk = gold >= gift.SysGiftMain.sgm_cost;
    addRow("prop/gold_coin", "金幣",
           "需" + std::to_string(gift.SysGiftMain.sgm_cost) + " / " + economy::gift::grouped(gold), goldOk);
    if (info) {
        // A gift without fruit lines passes, since 0 equals 0; gold is judged separately.
        info->FruitOK = satisfied == made;
        info->GoldCoinOK = goldOk;
    }
}

// Does nothing when NowCount has no card, which also covers an empty strip, so the labels keep
// their text. Otherwise 10 in total with 10 ordered leaves 0 and reads as sold out.
void FalseComeTrueGift::UpdateGiftTitle() {
    engine::GameObject* strip = GiftPos.get();
    if (!strip || NowCount < 0 || NowCount >= strip->transform()->childCount()) return;
    if (auto* card = strip->transform()->child(NowCount)->gameObject()->getComponent<SubGiftInfo>())
        NowGift = card->info;
    const std::int32_t left = NowGift.SysGiftMain.sgm_total - NowGift.GiftOrderCount;
    if (engine::Text* t = GiftCount.get()) t->text = "剩餘數量：" + std::to_string(left);
    if (engine::Text* t = SellOut.get()) t->text = left <= 0 ? "完售" : "限量";
}

// Intouch stops the easing, which would otherwise pull against the drag; downPos is the base for
// measuring the swipe.
void FalseComeTrueGift::GetTouchDown() {
    Intouch = true;
    if (engine::GameObject* strip = GiftPos.get()) downPos = strip->transform()->localPosition();
}

void FalseComeTrueGift::GetDrag() { ui::dragSideways(GiftPos.get()); }

void FalseComeTrueGift::GetTouchUp() {
    Intouch = false;
    engine::GameObject* strip = GiftPos.get();
    if (!strip) return;
    const float dx = strip->transform()->localPosition().x - downPos.x;
    // Too short a swipe, including one of exactly ChangeDis, changes no card and the strip eases
    // back.
    if (std::abs(dx) <= ChangeDis) return;
    // Dragging right brings in the card on the left.
    if (dx > 0)
        previous();
    else
        next();
}

void FalseComeTrueGift::next() {
    Target_X -= dis;
    // At the last card the step is undone and NowCount stays: with min_x at -600, a step from -600
    // to -900 is put back to -600.
    if (Target_X < min_x) {
        Target_X = min_x;
        return;
    }
    ++NowCount;
    UpdateGiftTitle();
}

void FalseComeTrueGift::previous() {
    Target_X += dis;
    // Same guard at the first card, where the target may not go above 0.
    if (Target_X > 0) {
        Target_X = 0;
        return;
    }
    --NowCount;
    UpdateGiftTitle();
}

void FalseComeTrueGift::GetTouchBut(std::int32_t i) {
    // 1 steps forward and 0 steps back; other values are ignored.
    if (i == 1) next();
    if (i == 0) previous();
}

void FalseComeTrueGift::GiftPosControl() {
    engine::GameObject* strip = GiftPos.get();
    if (!strip || Intouch) return;
    engine::Vector3 p = strip->transform()->localPosition();
    // A strip pulled beyond either end returns to that end first; in between it heads for
    // Target_X. From x 0 to a target of -300 it passes -90, then -153.
    if (p.x > 0) {
        p = p + (engine::Vector3{0, 0, 0} - p) * kEase;
    } else {
        const float x = p.x < min_x ? min_x : Target_X;
        p.x += (x - p.x) * kEase;
        p.y += (0 - p.y) * kEase;
        p.z += (0 - p.z) * kEase;
    }
    strip->transform()->setLocalPosition(p);
}

// Intouch, NowGift and downPos are not bound, as touches and title updates set them. A bound min_x
// is overwritten once insUI has laid out the cards.
void FalseComeTrueGift::bind(engine::TypeBuilder<FalseComeTrueGift>& type) {
    type.field("getMainCount", &FalseComeTrueGift::getMainCount)
        .field("subUI", &FalseComeTrueGift::subUI)
        .field("SubSubUI", &FalseComeTrueGift::SubSubUI)
        .field("dis", &FalseComeTrueGift::dis)
        .field("subdis", &FalseComeTrueGift::subdis)
        .field("GiftPos", &FalseComeTrueGift::GiftPos)
        .field("min_x", &FalseComeTrueGift::min_x)
        .field("Target_X", &FalseComeTrueGift::Target_X)
        .field("ChangeDis", &FalseComeTrueGift::ChangeDis)
        .field("NowCount", &FalseComeTrueGift::NowCount)
        .field("SellOut", &FalseComeTrueGift::SellOut)
        .field("GiftCount", &FalseComeTrueGift::GiftCount)
        .field("UI_Name", &FalseComeTrueGift::UI_Name)
        .method("GetTouchDown", &FalseComeTrueGift::GetTouchDown)
        .method("GetDrag", &FalseComeTrueGift::GetDrag)
        .method("GetTouchUp", &FalseComeTrueGift::GetTouchUp)
        .method("GetTouchBut", &FalseComeTrueGift::GetTouchBut)
        .method("setTargetPos", &FalseComeTrueGift::setTargetPos);
}
