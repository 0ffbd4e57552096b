/*
 * Keeps a strip of order rows in step with a stored list and lets it scroll between two limits.
 * The list may arrive before or after start(), and started_ makes both orders work. A build first
 * settles lost draws, then recreates the rows, then measures the scroll range from the row count.
 * Afterwards update() pulls the strip back inside that range on each frame in which touch is
 * false, so a drag and the pull never compete.
 */
#include "economy/GetOrderMain.h"

#include "economy/GetOrderSub.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "model/Enum_OrderStatus.h"
#include "state/GiftOrderBook.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/ports/QelPhoton_ManagerPort.h"
#include "ui/SceneObjects.h"
#include "ui/PointerDrag.h"

namespace {

// Share of the remaining distance covered per frame: an overshoot of 100 shrinks to 70, then 49.
constexpr float kEase = 0.3f;

}  // namespace

void GetOrderMain::setSys_Gift_Orders(const std::vector<Sys_Gift_Order>& orders) {
    Sys_Gift_Orders = orders;
    // Before start() the list is only stored, because start() builds from it.
    if (started_) build();
}

void GetOrderMain::start() {
    started_ = true;
    ui::playSceneAudio("audio_open");
    build();
}

// The lost orders are settled before InsSubOrder(), since each row keeps its own copy of its order
// and would otherwise show the old status.
void GetOrderMain::build() {
    // A lost draw whose failed status the server never took: the order it still holds as
    // converted is written as failed again.
    for (const Sys_Gift_Order& lost : GiftOrderBook::lostOrders()) {
        for (Sys_Gift_Order& held : Sys_Gift_Orders) {
            if (held.SysOrderMain.gu_id != lost.SysOrderMain.gu_id ||
                held.SysOrderMain.som_status != static_cast<std::int32_t>(Enum_OrderStatus::GiftOrder_1))
                continue;
            HubContext::link().WriteMemberGiftOrder(lost);
            // Changing the held copy too keeps another build of the same list from sending the
            // write again.
            held.SysOrderMain.som_status = static_cast<std::int32_t>(Enum_OrderStatus::GiftOrder_6);
        }
    }
    InsSubOrder();
    orderPosInit();
}

void GetOrderMain::InsSubOrder() {
    if (!GetOrderSubPos) {
        if (engine::Transform* strip = transform()->find("TextMassk/GetOrderSubPos"))
            GetOrderSubPos = strip->gameObject();
    }
    engine::GameObject* strip = GetOrderSubPos.get();
    if (!strip) return;
    // The loop walks a copy of the child list, so destroying a row cannot disturb the iteration.
    for (engine::Transform* old : std::vector<engine::Transform*>(strip->transform()->children()))
        old->gameObject()->engine()->destroyImmediate(old->gameObject());
    auto prefab = engine::Resources::load<engine::Prefab>("ui/GetOrderSub");
    if (!prefab) return;
    for (std::size_t i = 0; i < Sys_Gift_Orders.size(); ++i) {
        engine::GameObject* row = engine::instantiate(*prefab, strip->transform());
        if (!row) return;
        row->transform()->setLocalPosition({0, -(spacing * static_cast<float>(i)), 0});
        if (auto* sub = row->getComponent<GetOrderSub>()) sub->setOrder(Sys_Gift_Orders[i]);
    }
}

// The strip's position at the time of the call becomes the lower limit. With five orders and a
// spacing of 150 the upper limit lies 600 above it; with one or two orders both limits coincide
// and the strip springs back to rest.
void GetOrderMain::orderPosInit() {
    engine::GameObject* strip = GetOrderSubPos.get();
    if (!strip) return;
    orderCount = static_cast<std::int32_t>(Sys_Gift_Orders.size());
    OLocalPos = strip->transform()->localPosition();
    MinY = OLocalPos.y;
    MaxY = orderCount > 2 ? MinY + spacing * static_cast<float>(orderCount - 1) : MinY;
}

void GetOrderMain::propUISetPos() {
    engine::GameObject* strip = GetOrderSubPos.get();
    if (!strip || touch) return;
    engine::Vector3 p = strip->transform()->localPosition();
    if (p.y > MaxY) p = p + (engine::Vector3{0, MaxY, p.z} - p) * kEase;
    // While MinY does not exceed MaxY, only one of the two pulls acts per frame: easing from above
    // ends still at or above MaxY.
    if (p.y < MinY) p = p + (OLocalPos - p) * kEase;
    strip->transform()->setLocalPosition(p);
}

void GetOrderMain::PropUIDrag() { ui::dragUpright(GetOrderSubPos.get()); }

void GetOrderMain::blockMasskBack() {
    ui::setMaskOrder(ui::kIdleMaskOrder);
    ui::playSceneAudio("audio_close");
}

void GetOrderMain::OrderDesc() { earth_sql::InsUI("ui/OrderDesc", true); }

void GetOrderMain::bind(engine::TypeBuilder<GetOrderMain>& type) {
    type.field("spacing", &GetOrderMain::spacing)
        .field("orderCount", &GetOrderMain::orderCount)
        .field("GetOrderSubPos", &GetOrderMain::GetOrderSubPos)
        .field("MaxY", &GetOrderMain::MaxY)
        .field("MinY", &GetOrderMain::MinY)
        .method("propUISetPos", &GetOrderMain::propUISetPos)
        .method("PropUIDrag", &GetOrderMain::PropUIDrag)
        .method("propUIDown", &GetOrderMain::propUIDown)
        .method("propUIUp", &GetOrderMain::propUIUp)
        .method("blockMasskBack", &GetOrderMain::blockMasskBack)
        .method("OrderDesc", &GetOrderMain::OrderDesc);
}
