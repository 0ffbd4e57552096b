#include "ui/GiftOrderSubmission.h"

#include "model/Enum_OrderStatus.h"
#include "state/HubContext.h"
#include "state/NewGuid.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "state/ports/UI_GetGiftPort.h"
#include "ui/SceneObjects.h"
#include "ui/ports/UI_GetGiftFormPort.h"

namespace ui {

void submitGiftOrder(const UI_GetGiftFormPort& form, GiftSubmission path) {
    const std::string name = form.nameText();
    const std::string address = form.addressText();
    const std::string phone = form.phoneText();
    Sys_Gift_Order& order = earth_sql::Gift_Order;
    Sys_Order_Main& head = order.SysOrderMain;
    head.som_name = name;
    head.som_address = address;
    head.som_phone = phone;
    head.som_count = 1;
    head.som_price = earth_sql::giftInfo.SysGiftMain.sgm_cost;
    head.som_status = static_cast<std::int32_t>(Enum_OrderStatus::GiftOrder_2);
    order.SysOrderSubList.clear();
    for (const Sys_Gift_Sub& line : earth_sql::giftInfo.SysGiftSubList) {
        Sys_Order_Sub sub;
        sub.gu_id = NewGuid::make();
        sub.som_gu_id = head.gu_id;
        sub.sos_fruit_count = line.sgs_fruit_count;
        sub.sos_fruit_name = line.sgs_fruit_name;
        sub.sos_small_code = line.sgs_small_code;
        sub.sos_small_count = line.sgs_small_count;
        order.SysOrderSubList.push_back(std::move(sub));
    }
    earth_sql::loading_Pro(earth_sql::LoadingMode::Sys_Order);
    closeWindow("UI_GetGift(Clone)");

    const bool writesMember = path != GiftSubmission::NoSave;
    Member_DataInfo& member = HubContext::member();
    if (path == GiftSubmission::Save) {
        member.mbr_real_name = name;
        member.mbr_real_addaress = address;
    }
    if (writesMember) (member.mbr_tel1.empty() ? member.mbr_tel1 : member.mbr_tel2) = phone;
    // Counted from nothing for each submission: a refused earlier one leaves nothing behind.
    if (UI_GetGiftPort* counters = earth_sql::neighbours.UI_GetGift) {
        counters->setIsOrder(true);
        counters->setStage(0);
        counters->setAwaited(writesMember ? 2 : 1);
    }
    HubContext::link().WriteMemberGiftOrder(order);
    if (writesMember) HubContext::link().WriteMemberData();
}

}  // namespace ui
