#pragma once
// GetOrderMain (on "ui/GetOrderMain"): the exchange record, one row per order of the player
// on a strip scrolled up and down, with a see-more notice for long shipping notes (one at a
// time) and an explanation panel. Opening it also sends again the failed-draw writes the
// server has not confirmed for orders it still holds as converted.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "model/Sys_Gift_Order.h"
#include "state/ports/GetOrderMainPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class GetOrderMain : public engine::Component, public GetOrderMainPort {
public:
    static void bind(engine::TypeBuilder<GetOrderMain>& type);

    std::vector<Sys_Gift_Order> Sys_Gift_Orders;
    float spacing = 150;
    std::int32_t orderCount = 0;
    engine::Ref<engine::GameObject> GetOrderSubPos;
    float MaxY = 0;
    float MinY = 0;
    bool touch = false;
    engine::Vector3 OLocalPos;
    engine::Ref<engine::GameObject> ShipDescMore;

    void setSys_Gift_Orders(const std::vector<Sys_Gift_Order>& orders) override;
    void InsSubOrder();
    void orderPosInit();
    void propUISetPos();
    void PropUIDrag();
    void propUIDown() { touch = true; }
    void propUIUp() { touch = false; }
    void blockMasskBack();
    void OrderDesc();

protected:
    void start() override;
    void update() override { propUISetPos(); }

private:
    void build();
    bool started_ = false;
};
