/*
 * Holds at most one awaited refund and pays it when the hub's order has the same GUID and the
 * cancelled status. `await` arms it; `settle` checks, pays and uploads, and a reply that does not
 * match leaves it waiting.
 */
#include "state/OrderCancelRefund.h"

#include <limits>

#include "model/Enum_OrderStatus.h"
#include "model/Member_DataInfo.h"
#include "state/FruitStore.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"

std::optional<OrderCancelRefund::Pending> OrderCancelRefund::pending_;

// A second call replaces a refund still waiting, which is then not paid.
void OrderCancelRefund::await(const Sys_Gift& gift, const Guid& order) { pending_ = Pending{gift, order}; }

void OrderCancelRefund::settle() {
    const Sys_Order_Main& head = earth_sql::Gift_Order.SysOrderMain;
    if (!pending_ || head.gu_id != pending_->order ||
        head.som_status != static_cast<std::int32_t>(Enum_OrderStatus::GiftOrder_3))
        return;
    const Pending paid = std::move(*pending_);
    // Emptied before paying, so another `settle` on the same order finds nothing left to pay.
    pending_.reset();
    Member_DataInfo& member = HubContext::member();
    for (const Sys_Gift_Sub& line : paid.gift.SysGiftSubList)
        FruitStore::storeFruit(earth_sql::pubMemberHarvest, line.sgs_small_code, line.sgs_small_count, member.gu_id,
                               HubContext::now());
    // Saturated: a balance near the top of its range must not wrap to a negative one.
    if (__builtin_add_overflow(member.mbr_gold_coin, paid.gift.SysGiftMain.sgm_cost, &member.mbr_gold_coin))
        member.mbr_gold_coin = std::numeric_limits<std::int32_t>::max();
    HubContext::link().WriteMemberData();
    HubContext::link().WriteMemberHarvest(earth_sql::pubMemberHarvest);
}
