#pragma once
// GetOrderSub (on "ui/GetOrderSub"): one row of the exchange record: the gift, the recipient,
// the time of the last change, the status with its colour and the gift's shipping note. A row
// of an order this device paid for whose delivery form was never sent offers the form again.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Color.h"
#include "model/Sys_Gift_Order.h"

namespace engine {
class Image;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class GetOrderSub : public engine::Component {
public:
    static void bind(engine::TypeBuilder<GetOrderSub>& type);

    engine::Ref<engine::Text> GiftName;
    engine::Ref<engine::Text> RealName;
    engine::Ref<engine::Text> phone;
    engine::Ref<engine::Text> RealAddress;
    engine::Ref<engine::Text> ModTime;
    engine::Ref<engine::Text> StatusText;
    engine::Ref<engine::Text> StatusDesc;
    engine::Ref<engine::Text> Ship_desc;
    engine::Ref<engine::Image> Status;
    engine::Color color1;
    engine::Color color2;
    engine::Color color3;
    std::string OrdeCode;
    // The button that opens the delivery form again, shown only for such an order.
    engine::Ref<engine::GameObject> Finish;

    void setOrder(const Sys_Gift_Order& order);
    void StatusColorSet(std::int32_t status);
    // Opens the delivery form of this row's paid, unsent order.
    void FinishOrder();

    const Sys_Gift_Order& order() const { return order_; }

private:
    Sys_Gift_Order order_;
};
