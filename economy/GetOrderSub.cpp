/*
 * Fills one row from an order and decides whether it offers the delivery form again. setOrder()
 * stores a copy, writes the texts and ends in StatusColorSet(), which picks the status text,
 * colour and button. The test that shows the button is repeated in FinishOrder() when it is
 * pressed.
 */
#include "economy/GetOrderSub.h"

#include <algorithm>

#include "economy/GiftRules.h"
#include "economy/UI_GetGift.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Enum_OrderStatus.h"
#include "state/GiftOrderBook.h"
#include "state/earth_sql.h"
#include "ui/SceneObjects.h"

namespace {

// A text that is not wired up is skipped, so a template may leave out labels.
void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

// The status alone does not tell whether a draw was paid for, so the order book must know the id
// as well.
bool unsentPaid(const Sys_Gift_Order& order) {
    return order.SysOrderMain.som_status == static_cast<std::int32_t>(Enum_OrderStatus::GiftOrder_1) &&
           GiftOrderBook::isPaid(order.SysOrderMain.gu_id);
}

}  // namespace

void GetOrderSub::setOrder(const Sys_Gift_Order& order) {
    order_ = order;
    const Sys_Order_Main& head = order.SysOrderMain;
    setText(GiftName, "(" + head.som_gift_code + ")" + head.som_gift_name);
    setText(RealName, head.som_name);
    setText(RealAddress, head.som_address);
    setText(phone, head.som_phone);
    setText(ModTime, economy::gift::recordTime(head.mod_time));
    // Must be set before StatusColorSet(), which shows it as the description for status 4.
    OrdeCode = head.som_no;
    const auto& gifts = earth_sql::pubSysGift;
    const auto gift = std::find_if(gifts.begin(), gifts.end(),
                                   [&](const Sys_Gift& g) { return g.SysGiftMain.sgm_code == head.som_gift_code; });
    // The note comes from the catalogue, not from the order; a gift no longer listed there leaves
    // the label as it was.
    if (gift != gifts.end()) setText(Ship_desc, gift->SysGiftMain.sgm_ship_desc);
    StatusColorSet(head.som_status);
}

// Relies on order_ being stored already, since the button depends on it as well as on the
// argument.
void GetOrderSub::StatusColorSet(std::int32_t status) {
    const auto paint = [&](const engine::Color& c) {
        if (engine::Image* image = Status.get()) image->color = c;
    };
    const bool reopen = unsentPaid(order_) && status == static_cast<std::int32_t>(Enum_OrderStatus::GiftOrder_1);
    // Set on every call, so a row whose status moves on loses its button again.
    if (engine::GameObject* finish = Finish.get()) finish->setActive(reopen);
    switch (status) {
        case 2:
            setText(StatusText, "兌換中");
            setText(StatusDesc, "正在審驗中....  完成才算有效單");
            paint(color1);
            break;
        case 4:
            setText(StatusText, "出貨處理中");
            setText(StatusDesc, OrdeCode);
            paint(color2);
            break;
        case 5:
            setText(StatusText, "已出貨");
            setText(StatusDesc, "本出貨紀錄最多保留30天");
            paint(color3);
            break;
        // Any other status, and a first-status order that is not paid, keeps the text and colour
        // the row already has.
        default:
            if (reopen) {
                setText(StatusText, "待填寫資料");
                setText(StatusDesc, "點此填寫收件資料完成兌換");
                paint(color1);
            }
            break;
    }
}

void GetOrderSub::FinishOrder() {
    // The condition is checked again because the book may have changed since the row was drawn.
    // The record closes only after the form has reopened; otherwise it stays on screen.
    if (!unsentPaid(order_) || !UI_GetGift::reopen(order_)) return;
    ui::closeWindow("GetOrderMain(Clone)");
    ui::setMaskOrder(ui::kIdleMaskOrder);
}

void GetOrderSub::bind(engine::TypeBuilder<GetOrderSub>& type) {
    type.field("GiftName", &GetOrderSub::GiftName)
        .field("RealName", &GetOrderSub::RealName)
        .field("phone", &GetOrderSub::phone)
        .field("RealAddress", &GetOrderSub::RealAddress)
        .field("ModTime", &GetOrderSub::ModTime)
        .field("StatusText", &GetOrderSub::StatusText)
        .field("StatusDesc", &GetOrderSub::StatusDesc)
        .field("Ship_desc", &GetOrderSub::Ship_desc)
        .field("Status", &GetOrderSub::Status)
        .field("color1", &GetOrderSub::color1)
        .field("color2", &GetOrderSub::color2)
        .field("color3", &GetOrderSub::color3)
        .field("OrdeCode", &GetOrderSub::OrdeCode)
        .field("Finish", &GetOrderSub::Finish)
        .method("StatusColorSet", &GetOrderSub::StatusColorSet)
        .method("FinishOrder", &GetOrderSub::FinishOrder);
}
